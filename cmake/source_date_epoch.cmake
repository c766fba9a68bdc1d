# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# PELQUIN_SOURCE_DATE_EPOCH: the time of the source, which the packages give every file
# they hold and every time they carry in place of the build's, so that two builds of the
# same source are the same byte for byte: SOURCE_DATE_EPOCH from the environment, else the
# time of the commit the source is checked out at, else (a source tree without git)
# midnight UTC of the release date in CMakeLists.txt. Read when the build is configured.

set(PELQUIN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT PELQUIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  find_package(Git QUIET)
  set(PELQUIN_SOURCE_DATE_EPOCH "")
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE PELQUIN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(NOT PELQUIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  # Days since 1970-01-01 of the Gregorian date (H. Hinnant's days_from_civil).
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date ${PELQUIN_RELEASE_DATE})
  math(EXPR y "${CMAKE_MATCH_1}")
  # The leading 1 keeps math() from reading 08 and 09 as octal.
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR doy "(153 * (${m} + 9) + 2) / 5 + ${d} - 1")
  else()
    math(EXPR doy "(153 * (${m} - 3) + 2) / 5 + ${d} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR PELQUIN_SOURCE_DATE_EPOCH "(${era} * 146097 + ${doe} - 719468) * 86400")
endif()
