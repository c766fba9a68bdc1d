# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The compilers and search roots of Debian's MinGW-w64 (posix threads), package
# g++-mingw-w64-x86-64-posix, for 64-bit Windows. Qt for Windows is built with this
# file alone (scripts/windows-qt.sh); Pelquin's own build adds static linking and Wine
# on top of it in toolchain-mingw-w64.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PELQUIN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELQUIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELQUIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PELQUIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PELQUIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
