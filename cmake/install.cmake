# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where `cmake --install` and the Debian package put Pelquin: the executable,
# the desktop entry, the hicolor icons, the AppStream metainfo and the manual
# page, each in the place a freedesktop desktop or man looks for it.
include(GNUInstallDirs)

if(NOT TARGET pelquin)
  message(STATUS "No pelquin executable target: nothing to install or package")
  return()
endif()

# One reverse-DNS id names the desktop entry, the icon and the metainfo, so the
# menu, the icon theme and software centres all find the same program.
set(PELQUIN_APP_ID "org.example.Pelquin")
# AppStream names the developer by the reverse domain the program's id starts with.
string(REGEX REPLACE "\\.[^.]+$" "" PELQUIN_DEVELOPER_ID "${PELQUIN_APP_ID}")

set(pelquin_resources ${CMAKE_CURRENT_LIST_DIR}/../resources)
cmake_path(NORMAL_PATH pelquin_resources)

# The metainfo also holds the change history, which the Windows readme shows.
set(PELQUIN_METAINFO ${CMAKE_BINARY_DIR}/resources/${PELQUIN_APP_ID}.metainfo.xml)
configure_file(${pelquin_resources}/${PELQUIN_APP_ID}.metainfo.xml.in ${PELQUIN_METAINFO} @ONLY)

# Windows has no such places: there the release is an installer and a zip.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_package.cmake)
  return()
endif()

install(TARGETS pelquin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${pelquin_resources}/${PELQUIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${PELQUIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon files keep the program's short name in the source tree; installed,
# they take the id that the desktop entry's Icon= key names.
set(pelquin_icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${pelquin_resources}/icons/pelquin.svg
  DESTINATION ${pelquin_icon_theme}/scalable/apps
  RENAME ${PELQUIN_APP_ID}.svg)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES ${pelquin_resources}/icons/png/pelquin-${size}.png
    DESTINATION ${pelquin_icon_theme}/${size}x${size}/apps
    RENAME ${PELQUIN_APP_ID}.png)
endforeach()

# FILE.gz beside a configured FILE in the build tree, made by the build with
# gzip -9n, as Debian wants manual pages and changelogs: no name or time stamp
# in the header, so the same text gives the same bytes.
set(pelquin_gzipped "")
function(pelquin_gzip file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9 -n -k -f ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  set(pelquin_gzipped ${pelquin_gzipped} ${file}.gz PARENT_SCOPE)
endfunction()

# The manual page in English and, where man looks for a Japanese locale's, in Japanese
# (man/ja/man1/pelquin.1 beside man/man1/pelquin.1).
if(UNIX)
  foreach(page IN ITEMS "pelquin.1.in|" "pelquin.ja.1.in|ja/")
    string(REPLACE "|" ";" page ${page})
    list(GET page 0 page_in)
    list(GET page 1 lang_dir)
    set(page_out ${CMAKE_BINARY_DIR}/man/${lang_dir}pelquin.1)
    configure_file(${pelquin_resources}/${page_in} ${page_out} @ONLY)
    pelquin_gzip(${page_out})
    install(FILES ${page_out}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang_dir}man1)
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
add_custom_target(pelquin_documents ALL DEPENDS ${pelquin_gzipped})
