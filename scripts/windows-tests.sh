#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds Pelquin for 64-bit Windows with MinGW-w64 and the static Qt for Windows
# (the `windows` preset) from nothing and runs every test executable under Wine, then
# drives pelquin.exe itself from the keyboard on Qt's windows platform
# (scripts/windows-desktop-check.sh). Everything under Wine runs in one throw-away Wine
# prefix on one Xvfb display (scripts/wine-session.sh). Exits non-zero when a test fails,
# crashes or runs out of time.
#
# Qt for Windows comes from scripts/windows-qt.sh, which builds it into its cache first
# when that holds no entry for the current sources and options (about 17 CPU-minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

step "packages"
# build: cmake; test: the GoogleTest sources, Xvfb, xdotool and the locale tools;
# windows: MinGW-w64, Wine and its fonts; ui: the Japanese fonts and Qt's translations
# of the host, which the Windows build embeds.
scripts/deps.sh build ui test windows

# The Japanese code-page test and the desktop check run under ja_JP.UTF-8.
need_japanese_locale

step "Qt for Windows"
PELQUIN_WINDOWS_QT=$(scripts/windows-qt.sh)
export PELQUIN_WINDOWS_QT
echo "$PELQUIN_WINDOWS_QT"

step "windows: configure and build from nothing"
rm -rf build/windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

step "windows: tests and the desktop check under Wine"
# The test preset gives each test 120 seconds; the whole run gets 15 minutes.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
scripts/wine-session.sh bash -c '
    set -euo pipefail
    timeout 900 ctest --preset windows -j "$1" --test-output-size-passed 10000000 \
        --output-junit "$PWD/build/windows/tests.xml"
    scripts/windows-desktop-check.sh build/windows/app/pelquin.exe build/windows/desktop-check
' windows-tests "$jobs"
every_test_ran build/windows/tests.xml

step "windows: all tests passed"
