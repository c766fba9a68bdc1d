# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# package g++-mingw-w64-x86-64-posix. Everything is linked statically, so the
# executables run under Wine (or on Windows) without MinGW's DLLs beside them.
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

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the test executables through Wine.
find_program(PELQUIN_WINE wine)
if(PELQUIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PELQUIN_WINE})
endif()
