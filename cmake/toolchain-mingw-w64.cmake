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
