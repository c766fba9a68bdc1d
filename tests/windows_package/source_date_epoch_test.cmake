# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The time the packages give their files (cmake/source_date_epoch.cmake): SOURCE_DATE_EPOCH
# when the environment gives one, else, in a tree without git, midnight UTC of the release
# date, tried on dates around leap days, month ends and centuries against `date -u`'s figures.
# Usage: cmake -DMODULE=cmake/source_date_epoch.cmake -P source_date_epoch_test.cmake
cmake_minimum_required(VERSION 3.25)
set(PROJECT_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/no-such-tree)
set(failures "")
# release date|SOURCE_DATE_EPOCH given|expected
foreach(case
    "1970-01-01||0"
    "1999-12-31||946598400"
    "2000-02-29||951782400"
    "2000-03-01||951868800"
    "2024-02-29||1709164800"
    "2026-08-09||1786233600"
    "2026-12-22||1797897600"
    "2100-03-01||4107542400"
    "2026-12-22|1234567890|1234567890"
    "2026-12-22|not-a-number|1797897600")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 PELQUIN_RELEASE_DATE)
  list(GET fields 1 given)
  list(GET fields 2 expected)
  set(ENV{SOURCE_DATE_EPOCH} "${given}")
  include(${MODULE})
  if(NOT PELQUIN_SOURCE_DATE_EPOCH STREQUAL expected)
    string(APPEND failures "\n  ${PELQUIN_RELEASE_DATE} with '${given}': ${PELQUIN_SOURCE_DATE_EPOCH}, not ${expected}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "wrong times:${failures}")
endif()
