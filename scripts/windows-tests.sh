#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds Pelquin for 64-bit Windows with MinGW-w64 (the `windows` preset) from
# nothing and runs every test executable under Wine, in a throw-away Wine prefix that is
# removed afterwards. Exits non-zero when a test fails, crashes or runs out of time.
# Needs no display: Wine is kept from offering its Mono and Gecko installers and from
# opening a crash dialog.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

step() { printf '\n==== %s\n' "$*"; }

step "packages"
# build: cmake; test: the GoogleTest sources and the locale tools; windows: MinGW-w64 and Wine.
scripts/deps.sh build test windows

# Wine takes a process's ANSI code page from its locale: the Japanese code-page test runs
# under ja_JP.UTF-8, which is generated when missing.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    step "generating the ja_JP.UTF-8 locale"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-wine.XXXXXX")
export WINEPREFIX
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine writes Unix file names in the locale's character set, and the tests make folders
# with Japanese and accented names: without a UTF-8 locale (none is set on a minimal
# system) take the C library's own C.UTF-8.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

step "Wine prefix in $WINEPREFIX"
timeout 300 wineboot -i
# A crash ends the test with an error code at once: no dialog, the debugger only prints
# a backtrace.
timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
timeout 60 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Auto /t REG_SZ /d 1 /f >/dev/null

step "windows: configure and build from nothing"
rm -rf build/windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

step "windows: tests under Wine"
# The test preset gives each test 120 seconds; the whole run gets 15 minutes.
timeout 900 ctest --preset windows -j "$jobs"

step "windows: all tests passed"
