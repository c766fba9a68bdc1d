# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles a locale into LOCALE_DIR for the decimal-comma test run:
#   cmake -DLOCALE_DIR=dir -DLOCALE=de_DE.UTF-8 -P make_locale.cmake
# Never fails: without localedef or its sources the run that needs the locale
# skips and says why.
string(REGEX MATCH "^[^.]+" source "${LOCALE}")
string(REGEX REPLACE "^[^.]+\\.?" "" charmap "${LOCALE}")
if(charmap STREQUAL "")
  set(charmap UTF-8)
endif()

if(EXISTS "${LOCALE_DIR}/${LOCALE}/LC_NUMERIC")
  message(STATUS "${LOCALE} already made in ${LOCALE_DIR}")
  return()
endif()

find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(STATUS "localedef not found; ${LOCALE} not made")
  return()
endif()

file(MAKE_DIRECTORY "${LOCALE_DIR}")
# -c: write the locale even when localedef only warns.
execute_process(
  COMMAND ${LOCALEDEF} -c -i ${source} -f ${charmap} "${LOCALE_DIR}/${LOCALE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(EXISTS "${LOCALE_DIR}/${LOCALE}/LC_NUMERIC")
  message(STATUS "made ${LOCALE} in ${LOCALE_DIR}")
else()
  message(STATUS "localedef could not make ${LOCALE} (${result}): ${output}")
endif()
