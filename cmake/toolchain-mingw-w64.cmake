# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross build of Pelquin for 64-bit Windows with Debian's MinGW-w64. Everything is
# linked statically, so the executables run under Wine (or on Windows) without
# MinGW's DLLs beside them.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-w64-base.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A release executable carries no symbol table: it is most of the file.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# ctest runs the test executables through Wine.
find_program(PELQUIN_WINE wine)
if(PELQUIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PELQUIN_WINE})
endif()

# Qt is linked statically, so its plugins (the windows and offscreen platforms, the
# Windows style) are linked into each executable through the plugin targets that
# find_package(Qt6) makes. Debian's qt6-base from 6.8 on (its enable_skip_plugins patch)
# leaves those targets out unless this is OFF, and the programs then start with no
# platform at all.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
