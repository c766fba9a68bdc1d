#!/usr/bin/env bash
# Makes Pelquin's Windows release from nothing, on Debian: the installer
# pelquin-VERSION-windows-x86_64-setup.exe and the portable pelquin-VERSION-windows-x86_64.zip,
# both in build/windows-release/packages/. Installs the tools it needs, takes Qt for Windows
# from its cache (scripts/windows-qt.sh builds it the first time), builds an optimised
# pelquin.exe and packs it with its licence and third-party notices.
# The build is the release preset's (RelWithDebInfo, -O2), stripped for the packages.
# Usage: scripts/windows-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

say() { printf 'windows-package.sh: %s\n' "$*" >&2; }

scripts/deps.sh build windows winqt winpkg >&2
qt=$(scripts/windows-qt.sh)

build=build/windows-release
rm -rf "$build"
say "configuring an optimised Windows build against $qt"
cmake -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELQUIN_WARNINGS_AS_ERRORS=ON \
    -DPELQUIN_BUILD_TESTS=OFF >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; say "configure failed (log above)"; exit 1; }
rm -f "$build.log"
cmake --build "$build" -j "$(nproc)" --target windows_packages

for f in "$build"/packages/pelquin-*-windows-x86_64-setup.exe "$build"/packages/pelquin-*-windows-x86_64.zip; do
    [ -f "$f" ] || { say "no package was made ($f)"; exit 1; }
    printf '%s\n' "$PWD/$f"
done
