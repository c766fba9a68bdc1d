#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a throw-away Wine prefix on an X display of its own (Xvfb), as the
# Windows build's tests and checks need it, and removes the prefix afterwards.
# Usage: scripts/wine-session.sh COMMAND [ARG...]
#
# - One X server serves every Windows program of the session. Wine's window driver needs
#   one even for Qt's offscreen platform, and Wine's desktop process lives on the display
#   it was started on, so the programs share it instead of one Xvfb each.
# - Wine leaves no window to an X window manager (X11 Driver, Managed=N) and draws the
#   frames itself, as Windows does. A window it hands to one waits, when hidden, up to
#   two seconds for the window manager to confirm: Xvfb has none, so each hidden window
#   stalled the program that long and a click made meanwhile was lost (the first click
#   on 終了 after the version window closed did nothing).
# - Wine's own fonts (fonts-wine) are copied into the prefix: this Wine does not find them
#   where Debian puts them, and draws the caption buttons from Marlett.
# - A crash ends the program with an error code at once: no dialog, the debugger only
#   prints a backtrace. Mono and Gecko are not offered, and Wine's menu builder does not
#   run (scripts/lib.sh, wine_settings).
set -euo pipefail
# shellcheck source=scripts/lib.sh
. "$(dirname "$0")/lib.sh"

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }

if [ -z "${PELQUIN_WINE_SESSION:-}" ]; then
    export PELQUIN_WINE_SESSION=starting
    exec "$(dirname "$0")/xvfb-session.sh" "$0" "$@"
fi

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-wine.XXXXXX")
export WINEPREFIX PELQUIN_WINE_SESSION=$WINEPREFIX
wine_settings
# Wine writes Unix file names in the locale's character set, and the tests make folders
# with Japanese and accented names: without a UTF-8 locale (none is set on a minimal
# system) take the C library's own C.UTF-8.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

timeout 300 wineboot -i >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
reg() { timeout 60 wine reg add "$@" /f >/dev/null; }
reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1
reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
wine_wait

"$@"
