# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows release, built by the windows_packages target (scripts/windows-package.sh):
# an installer made by NSIS and a portable zip, each holding the stripped pelquin.exe,
# the Japanese readme (お読みください.txt), the licence (COPYING.txt) and the third-party
# notices of what the static link put into the program (THIRD-PARTY-NOTICES.txt). Both
# carry the same files, staged once in packages/pelquin-VERSION-windows-x86_64/. Beside
# them lie the Debian source package of the Qt that is linked in, and SHA256SUMS with the
# sums of all of these.

# The notices are read off the link: the linker map names every archive member that went
# into pelquin.exe.
set(pelquin_map ${CMAKE_CURRENT_BINARY_DIR}/app/pelquin.map)
target_link_options(pelquin PRIVATE "LINKER:-Map=${pelquin_map}")

# The release is the same byte for byte wherever and whenever it is built from the same
# source and the same Qt: the program's header and export table carry no link time, and
# the times that the packages carry are the source's own (source_date_epoch.cmake).
target_link_options(pelquin PRIVATE "LINKER:--no-insert-timestamp")
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
message(STATUS "Windows packages dated ${PELQUIN_SOURCE_DATE_EPOCH} (SOURCE_DATE_EPOCH)")

# Pelquin's licence text: the project's own copy once it has one, else the same text
# as Debian ships it.
set(PELQUIN_LICENCE_TEXT ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
if(NOT EXISTS ${PELQUIN_LICENCE_TEXT})
  set(PELQUIN_LICENCE_TEXT /usr/share/common-licenses/GPL-3)
endif()

find_program(PELQUIN_MAKENSIS makensis)
find_program(PELQUIN_PYTHON python3)
if(NOT PELQUIN_MAKENSIS OR NOT PELQUIN_PYTHON)
  message(STATUS "makensis or python3 not found: no windows_packages target")
  return()
endif()

set(pelquin_package pelquin-${PROJECT_VERSION}-windows-x86_64)
set(pelquin_packages ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(PELQUIN_STAGE ${pelquin_packages}/${pelquin_package})
set(PELQUIN_INSTALLER_NAME ${pelquin_package}-setup.exe)
set(PELQUIN_ZIP_NAME ${pelquin_package}.zip)
set(PELQUIN_INSTALLER ${pelquin_packages}/${PELQUIN_INSTALLER_NAME})
set(pelquin_zip ${pelquin_packages}/${PELQUIN_ZIP_NAME})
set(pelquin_sums ${pelquin_packages}/SHA256SUMS)
set(PELQUIN_README "お読みください.txt")
set(pelquin_package_files pelquin.exe ${PELQUIN_README} COPYING.txt THIRD-PARTY-NOTICES.txt)

# Text files in Windows line ends, so that every editor there shows them as lines.
configure_file(${PELQUIN_LICENCE_TEXT} ${PELQUIN_STAGE}/COPYING.txt @ONLY NEWLINE_STYLE CRLF)

# strip writes a new time into the program's header: SOURCE_DATE_EPOCH's.
add_custom_command(OUTPUT ${PELQUIN_STAGE}/pelquin.exe
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PELQUIN_SOURCE_DATE_EPOCH}
    ${CMAKE_STRIP} --strip-all -o ${PELQUIN_STAGE}/pelquin.exe $<TARGET_FILE:pelquin>
  DEPENDS pelquin
  COMMENT "Stripping pelquin.exe for the packages")

# Files of the build machine that the program carries inside itself besides what the
# linker names: Qt's Japanese texts (ui/CMakeLists.txt embeds them).
set(PELQUIN_EMBEDDED_FILES ${PELQUIN_QT_TRANSLATIONS}/qtbase_ja.qm)

add_custom_command(OUTPUT ${PELQUIN_STAGE}/THIRD-PARTY-NOTICES.txt
  COMMAND ${PELQUIN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/windows_notices.py
    --map ${pelquin_map} --qt ${QT6_INSTALL_PREFIX} --project-dir ${CMAKE_BINARY_DIR}
    --title ${PELQUIN_TITLE} --version ${PROJECT_VERSION} --homepage ${PELQUIN_HOMEPAGE}
    "$<$<BOOL:${PELQUIN_EMBEDDED_FILES}>:--embedded;$<JOIN:${PELQUIN_EMBEDDED_FILES},;--embedded;>>"
    --out ${PELQUIN_STAGE}/THIRD-PARTY-NOTICES.txt
  DEPENDS pelquin ${CMAKE_CURRENT_LIST_DIR}/windows_notices.py
    ${QT6_INSTALL_PREFIX}/attribution/objects.tsv ${pelquin_qt_source_files}
  COMMAND_EXPAND_LISTS
  COMMENT "Listing the third-party code linked into pelquin.exe")

# The readme, with its change history, filled in with the program's identity and written
# for Notepad: UTF-8 with the template's byte order mark, Windows line ends.
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/readme.ja.txt.in
  ${PELQUIN_STAGE}/${PELQUIN_README} @ONLY NEWLINE_STYLE CRLF)

set(PELQUIN_NSIS_INSTALL_FILES "")
set(PELQUIN_NSIS_DELETE_FILES "")
set(pelquin_staged "")
foreach(file IN LISTS pelquin_package_files)
  string(APPEND PELQUIN_NSIS_INSTALL_FILES "  File \"${pelquin_package}/${file}\"\n")
  string(APPEND PELQUIN_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${file}\"\n")
  list(APPEND pelquin_staged ${PELQUIN_STAGE}/${file})
endforeach()
# The installer and the uninstaller show the program's own icon (made in app/), copied
# beside the script: makensis runs in the script's folder, so the script names every file
# by a path inside it, the same in every build folder.
set(pelquin_icon ${CMAKE_BINARY_DIR}/app/pelquin.ico)
set(PELQUIN_NSIS_ICON "!define MUI_ICON \"pelquin.ico\"\n!define MUI_UNICON \"pelquin.ico\"")
set(PELQUIN_PACKAGE ${pelquin_package})
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/pelquin.nsi.in
  ${pelquin_packages}/pelquin.nsi @ONLY)
add_custom_command(OUTPUT ${pelquin_packages}/pelquin.ico
  COMMAND ${CMAKE_COMMAND} -E copy ${pelquin_icon} ${pelquin_packages}/pelquin.ico
  DEPENDS pelquin ${pelquin_icon})
# Which release the folder holds, and of when, for the checks of
# scripts/windows-package-tests.sh.
configure_file(${PELQUIN_IDENTITY_FILE} ${pelquin_packages}/pelquin_identity.txt COPYONLY)
file(WRITE ${pelquin_packages}/source_date_epoch.txt "${PELQUIN_SOURCE_DATE_EPOCH}\n")

# The readme's Japanese file name: under the C locale (a fresh system, CI's chroot)
# makensis crashes on it and Python may not read it, so both run under C.UTF-8,
# which every glibc since 2.35 has built in.
set(pelquin_utf8 ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8)

add_custom_command(OUTPUT ${PELQUIN_INSTALLER}
  COMMAND ${pelquin_utf8} SOURCE_DATE_EPOCH=${PELQUIN_SOURCE_DATE_EPOCH}
    ${PELQUIN_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${pelquin_packages}/pelquin.nsi
  DEPENDS ${pelquin_staged} ${pelquin_packages}/pelquin.nsi ${pelquin_packages}/pelquin.ico pelquin
  COMMENT "Making the installer ${pelquin_package}-setup.exe")

# Its members in the order of their names, each with the source's time (windows_zip.py).
add_custom_command(OUTPUT ${pelquin_zip}
  COMMAND ${pelquin_utf8} ${PELQUIN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/windows_zip.py
    --epoch ${PELQUIN_SOURCE_DATE_EPOCH} --out ${pelquin_zip} ${pelquin_package}
  WORKING_DIRECTORY ${pelquin_packages}
  DEPENDS ${pelquin_staged} ${CMAKE_CURRENT_LIST_DIR}/windows_zip.py
  COMMENT "Making the portable ${pelquin_package}.zip")

# Qt's source as the program was built from it: the Debian source package that
# scripts/windows-qt.sh kept with the Qt build (its .dsc and the files it lists), shipped
# beside the packages, since Debian's archive drops a version once a newer one replaces it.
# A Qt build without it fails the notices (windows_notices.py), so no package lacks it.
file(GLOB pelquin_qt_source_files LIST_DIRECTORIES false
  ${QT6_INSTALL_PREFIX}/attribution/source/*)
set(pelquin_qt_source_names "")
set(pelquin_qt_source_copies "")
foreach(file IN LISTS pelquin_qt_source_files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${pelquin_packages}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${pelquin_packages}/${name}
    DEPENDS ${file}
    COMMENT "Placing Qt's source ${name} beside the packages")
  list(APPEND pelquin_qt_source_names ${name})
  list(APPEND pelquin_qt_source_copies ${pelquin_packages}/${name})
endforeach()

# The sums in sha256sum's format (sha256sum -c reads it); on Windows, certutil -hashfile
# FILE SHA256 prints the same figures.
add_custom_command(OUTPUT ${pelquin_sums}
  COMMAND sha256sum -- ${PELQUIN_INSTALLER_NAME} ${PELQUIN_ZIP_NAME} ${pelquin_qt_source_names}
    > ${pelquin_sums}
  WORKING_DIRECTORY ${pelquin_packages}
  DEPENDS ${PELQUIN_INSTALLER} ${pelquin_zip} ${pelquin_qt_source_copies}
  COMMENT "Writing SHA256SUMS")

add_custom_target(windows_packages DEPENDS ${PELQUIN_INSTALLER} ${pelquin_zip} ${pelquin_sums})
