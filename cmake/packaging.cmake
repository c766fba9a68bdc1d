# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by `cpack -G DEB` (or the `package` target) from the
# install rules in install.cmake. Its name and version are the project's own.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pelquin")
set(CPACK_PACKAGE_VENDOR "${PELQUIN_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${PELQUIN_VENDOR} <${PELQUIN_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PELQUIN_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Reads resistor colour bands and chip resistor codes as values")
set(CPACK_PACKAGE_DESCRIPTION
  "Pelquin is a small desktop tool with a Japanese user interface that turns
the markings printed on electronic components into values: the 4-band and
5-band colour codes of axial resistors (also read as a capacitance, with
tolerance and rank codes) and the 3- and 4-character codes of chip resistors.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

# The Debian revision of the package: 1 for the first package of a release,
# raised when only the packaging changes.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(PELQUIN_DEBIAN_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Depends comes from the libraries the executable links (dpkg-shlibdeps, from
# dpkg-dev, which needs `file`), so it follows whatever Qt the build used.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is Japanese: without a Japanese font its texts show as boxes, so
# one is a dependency; any of these draws every character of the windows
# (IPA, Noto CJK, VL and Takao Gothic; Debian 12 and 13 have them all).
# dpkg-shlibdeps adds the libraries' dependencies to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic | fonts-takao-gothic")
# Without Qt's translations the standard buttons of its message boxes stay
# English. Qt's Wayland plugin is for Wayland desktops that run no Xwayland
# (docs/wayland.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

# DATE (YYYY-MM-DD) as an RFC 2822 date at midnight UTC, which names the day of
# the week: the form of the Debian changelog's trailer line.
function(pelquin_rfc2822_date out date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "release date \"${date}\" is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day_text ${CMAKE_MATCH_3})
  # The leading 1 keeps math() from reading 08 and 09 as octal.
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "release date ${date} is not a date")
  endif()
  math(EXPR month_index "${month} - 1")
  # The day of the week by Sakamoto's method, 0 for Sunday.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  list(GET month_offsets ${month_index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekday_names ${weekday} weekday_name)
  list(GET month_names ${month_index} month_name)
  set(${out} "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The documents Debian wants in /usr/share/doc/pelquin: the machine-readable
# copyright file, which names the program, its vendor, address and home page,
# and the changelog, whose entry names the release's version and date; and the
# package's lintian overrides.
if(UNIX)
  pelquin_rfc2822_date(PELQUIN_RELEASE_DATE_RFC2822 ${PELQUIN_RELEASE_DATE})
  configure_file(${pelquin_resources}/debian/copyright.in
    ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
  configure_file(${pelquin_resources}/debian/changelog.in
    ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
  pelquin_gzip(${CMAKE_BINARY_DIR}/debian/changelog.Debian)
  install(FILES ${CMAKE_BINARY_DIR}/debian/copyright
    ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Lintian's tags that do not apply to this package, each with its reason.
  install(FILES ${pelquin_resources}/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pelquin)
endif()

# Every time in the package (the files', the archives') is the source's, so that two
# builds of the same source make the same package: cpack reads SOURCE_DATE_EPOCH, which
# its project file sets when the environment does not.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(pelquin_cpack_project ${CMAKE_BINARY_DIR}/CPackProject.cmake)
file(WRITE ${pelquin_cpack_project}
  "if(NOT \"\$ENV{SOURCE_DATE_EPOCH}\" MATCHES \"^[0-9]+$\")\n"
  "  set(ENV{SOURCE_DATE_EPOCH} ${PELQUIN_SOURCE_DATE_EPOCH})\n"
  "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${pelquin_cpack_project})
include(CPack)
