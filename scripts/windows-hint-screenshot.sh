#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Photographs an answer's tooltip under Wine, on Qt's windows platform, at the Windows
# display scales given (LogPixels: 96 for 100 %, 144 for 150 %, 192 for 200 %): fills
# the 5-band panel from the keyboard (brown black black red, brown: 10KΩ), rests the
# mouse on its answer box and saves the screen around the window and the tooltip as
# OUT_DIR/hint-<scale>.png.
# Usage: scripts/windows-hint-screenshot.sh PELQUIN_EXE OUT_DIR [LOGPIXELS...]
#   (default 96 144 192)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PELQUIN_EXE OUT_DIR [LOGPIXELS...] (PELQUIN_EXE: a file)" >&2
    exit 2
fi
[ -n "${PELQUIN_WINE_SESSION:-}" ] || exec "$here/wine-session.sh" "$0" "$@"
exe=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
shift 2
[ $# -gt 0 ] || set -- 96 144 192

# shellcheck source=scripts/lib.sh
. "$here/lib.sh"
. "$here/keyboard-picks.sh"
pelquin_failure_shot=$out/failure.png

for dpi in "$@"; do
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null
    wine_wait
    log=$out/pelquin-$dpi.log
    start_pelquin_exe "$exe" "$log" || fail "no main window within 30 s at $dpi dpi"
    focused=0
    choose AR5_OM_0 "茶 1"; choose AR5_OM_1 "黒 0"; choose AR5_OM_2 "黒 0"; choose AR5_OM_3 "赤 2"
    choose AR5_RANK2 茶
    push AR5_SUM
    sleep 0.3
    # ANS_AR5's middle, from its place in twips below the menu bar, with the menu bar
    # about 20 px high at 100 %. The client area's corner comes from Qt's log of the
    # window's creation.
    box=$(control_twips ANS_AR5)
    read -r box_left box_top box_width box_height <<<"$box"
    origin=$(client_origin "$log" MAIN_FWindow) || fail "Qt's log has no geometry of the main window"
    read -r left top <<<"$origin"
    x=$((left + (box_left + box_width / 2) * dpi / 1440))
    y=$((top + (20 * dpi + (box_top + box_height / 2) * dpi / 15) / 96))
    read -r main_x main_y main_width main_height <<<"$(window_box "$pelquin_main")"
    xdotool mousemove --sync "$x" "$y"
    sleep 0.2
    xdotool mousemove --sync "$((x + 2))" "$y"
    sleep 1.5
    shot="$out/hint-$((dpi * 100 / 96)).png"
    import -window root -crop "$((main_width + 300 * dpi / 96))x$((main_height + 40 * dpi / 96))+${main_x}+${main_y}" \
        +repage "png:$shot"
    echo "wrote $shot ($(identify -format '%wx%h' "$shot"))"
    kill "$pelquin_pid" 2>/dev/null || true
    wait "$pelquin_pid" 2>/dev/null || true
    pelquin_pid=""
    wine_wait
done
