#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes Pelquin's Windows release from nothing, on Debian: the installer
# pelquin-VERSION-windows-x86_64-setup.exe and the portable pelquin-VERSION-windows-x86_64.zip,
# both in build/windows-release/packages/. Installs the tools it needs, takes Qt for Windows
# from its cache (scripts/windows-qt.sh builds it the first time), builds an optimised
# pelquin.exe as the windows preset does and packs it, stripped, with its licence and
# third-party notices. Built again from the same source and the same Qt, in any folder and
# at any time, the packages are the same byte for byte (cmake/windows_package.cmake).
# Usage: scripts/windows-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

# ui: Qt's translations of the host, which the program carries inside itself.
scripts/deps.sh build ui windows winqt winpkg >&2
PELQUIN_WINDOWS_QT=$(scripts/windows-qt.sh)
export PELQUIN_WINDOWS_QT

# The time of the source, which the build puts wherever a time goes (Qt's resource
# compiler stamps every embedded file with it), as cmake/source_date_epoch.cmake finds it:
# the environment's, else the checked-out commit's, else the release date's.
if ! [[ ${SOURCE_DATE_EPOCH:-} =~ ^[0-9]+$ ]]; then
    SOURCE_DATE_EPOCH=$(git -C . log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(PELQUIN_RELEASE_DATE "\(.*\)")$/\1/p' CMakeLists.txt)" +%s)
fi
export SOURCE_DATE_EPOCH

# The windows preset's build (the one the Windows tests run), without the tests, and so
# without the preset's demand that every test can run.
build=build/windows-release
rm -rf "$build"
mkdir -p "$(dirname "$build")"
say "configuring an optimised Windows build against $PELQUIN_WINDOWS_QT"
# The source's folder is left out of what the compiler writes (file names in macros and
# debug sections), so that a build in another folder makes the same program.
cmake --preset windows -B "$build" -DPELQUIN_BUILD_TESTS=OFF -DPELQUIN_REQUIRE_ALL_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$PWD/=" >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; say "configure failed (log above)"; exit 1; }
rm -f "$build.log"
cmake --build "$build" -j "$(nproc)" --target windows_packages

for f in "$build"/packages/pelquin-*-windows-x86_64-setup.exe "$build"/packages/pelquin-*-windows-x86_64.zip; do
    [ -f "$f" ] || { say "no package was made ($f)"; exit 1; }
    printf '%s\n' "$PWD/$f"
done
