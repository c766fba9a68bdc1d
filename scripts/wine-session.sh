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
# - The prefix looks like Japanese Windows 10 and 11: the system fonts (title bars, menus,
#   message boxes, tooltips, the status bar) are Yu Gothic UI 9 pt, and Yu Gothic UI, MS UI
#   Gothic, Meiryo and MS PGothic (also by its Japanese name, which the installer's
#   dialogs ask for) stand for IPAPGothic (fonts-ipafont-gothic), which has the glyphs.
#   A fresh prefix has no Japanese system font: tooltips came out serif, installer texts
#   were clipped and Wine 10 drew Japanese window titles as empty boxes; mapping the
#   names alone changed nothing while the system fonts named none of them.
#   The names are Wine's font replacements rather than Windows' FontSubstitutes: a
#   replacement is a family of its own, as the real fonts are, so the window's MS PGothic
#   stays a family apart from the system font, as on Windows.
#   Wine's own light theme is off, as it draws tooltip text pale grey (#a6a6a6); without
#   it the tooltips take the ordinary tooltip colours. The heights are those of 96 dpi:
#   Wine scales them to the LogPixels a script sets later.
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
boot_log=$(mktemp "${TMPDIR:-/tmp}/pelquin-wineboot.XXXXXX")
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$boot_log"
}
trap cleanup EXIT

fc-list -q IPAPGothic || { echo "$0: no IPAPGothic font (package fonts-ipafont-gothic)" >&2; exit 1; }
# Makes the prefix. wineboot takes about 5 s here, with every core busy too; one that has
# not finished in 120 s hangs (it once printed nothing for minutes): it is ended with
# the prefix's programs and server, and the prefix is made once more from nothing.
for attempt in 1 2; do
    rc=0
    timeout -k 10 120 wineboot -i >"$boot_log" 2>&1 || rc=$?
    [ "$rc" -ne 0 ] || break
    [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ] || {
        cat "$boot_log" >&2
        fail "wineboot -i failed with status $rc while making the prefix $WINEPREFIX (its output above)"
    }
    say "wineboot -i, making the prefix $WINEPREFIX, had not finished after 120 s; ending it"
    wineserver -k >/dev/null 2>&1 || true
    if [ "$attempt" -eq 2 ]; then
        cat "$boot_log" >&2
        fail "wineboot -i hung twice while making the prefix $WINEPREFIX (its output above)"
    fi
    rm -rf "$WINEPREFIX"
    mkdir -m 700 "$WINEPREFIX"
    say "making the prefix once more"
done
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
# A LOGFONTW as a .reg file writes it: HEIGHT (negative: pixels at 96 dpi), WEIGHT and an
# ASCII FACE, with DEFAULT_CHARSET, in little-endian bytes separated by commas.
logfont() {
    local bytes=() n face=$3 i
    for n in "$1" 0 0 0 "$2"; do
        n=$((n & 0xffffffff))
        bytes+=("$((n & 255))" "$((n >> 8 & 255))" "$((n >> 16 & 255))" "$((n >> 24 & 255))")
    done
    bytes+=(0 0 0 1 0 0 0 0)
    for ((i = 0; i < 32; i++)); do
        n=0
        [ "$i" -ge ${#face} ] || printf -v n '%d' "'${face:i:1}"
        bytes+=("$n" 0)
    done
    printf '%02x,' "${bytes[@]}" | sed 's/,$//'
}
system_font=$(logfont -12 400 'Yu Gothic UI')
settings=$WINEPREFIX/pelquin-session.reg
{
    echo 'Windows Registry Editor Version 5.00'
    echo '[HKEY_CURRENT_USER\Software\Wine\WineDbg]'
    echo '"ShowCrashDialog"=dword:00000000'
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]'
    echo '"Auto"="1"'
    echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
    echo '"Managed"="N"'
    echo '[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]'
    for name in CaptionFont SmCaptionFont MenuFont StatusFont MessageFont IconFont; do
        echo "\"$name\"=hex:$system_font"
    done
    echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    for name in 'Yu Gothic UI' 'MS UI Gothic' 'Meiryo' 'MS PGothic' 'ＭＳ Ｐゴシック'; do
        echo "\"$name\"=\"IPAPGothic\""
    done
    echo '[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]'
    echo '"ThemeActive"="0"'
} | { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$settings"
rc=0
timeout 60 wine reg import "$(winepath -w "$settings")" >"$boot_log" 2>&1 || rc=$?
if [ "$rc" -ne 0 ]; then
    cat "$boot_log" >&2
    fail "the prefix's settings could not be imported (wine reg import: status $rc$([ "$rc" -ne 124 ] || echo ", not done in 60 s"))"
fi
rm -f "$settings"
wine_wait

"$@"
