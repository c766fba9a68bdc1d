#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes docs/screenshot.png, which is also the AppStream screenshot: starts the
# real pelquin on an Xvfb display managed by openbox, fills every panel from the
# keyboard as a user would (Tab to a list, Down to walk its items, Space on a
# calculate button) and photographs the window with the title bar and border
# that openbox gives it, as a desktop shows it.
# Usage: scripts/readme-screenshot.sh [PELQUIN_EXECUTABLE]
#   Without an argument it builds build/run/app/pelquin as scripts/run.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
out=docs/screenshot.png

if [ -z "${PELQUIN_SCREENSHOT_DISPLAY:-}" ]; then
    scripts/deps.sh build ui test
    if [ $# -ge 1 ]; then
        exe=$(realpath "$1")
        [ -f "$exe" ] && [ -x "$exe" ] || { echo "readme-screenshot: $1 is not a program" >&2; exit 2; }
    else
        cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELQUIN_BUILD_TESTS=OFF >/dev/null
        cmake --build build/run -j "$(nproc)" --target pelquin
        exe=$PWD/build/run/app/pelquin
    fi
    PELQUIN_SCREENSHOT_DISPLAY=1 exec scripts/xvfb-session.sh "$0" "$exe"
fi

exe=$1
# Xvfb alone has no window manager: windows would have no title bar.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || { echo "readme-screenshot: openbox ended" >&2; exit 1; }
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "readme-screenshot: openbox did not take the display" >&2; exit 1; }

"$exe" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT

window=$(wait_for_window '^Pelquin$' 10 "$pid") || fail "no Pelquin window"
# The frame openbox puts around the window: its ancestor just below the root.
parent_of() {
    xwininfo -children -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
frame=$window
while parent=$(parent_of "$frame") && [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ]; do
    frame=$((parent))
done
[ "$frame" -ne "$window" ] || { echo "readme-screenshot: openbox did not frame the window" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5

# shellcheck disable=SC2034 # read by press (scripts/lib.sh)
press_options=(--clearmodifiers)
. scripts/keyboard-picks.sh

# 4-band: yellow 4, violet 7, red 2, tolerance gold -> 4.7KΩ, J±５％.
choose AR_OM_0 "黄 4"; choose AR_OM_1 "紫 7"; choose AR_OM_2 "赤 2"; choose AR_RANK2 金
push AR_SUM
# 5-band: brown 1, black 0, black 0, red 2, tolerance brown -> 10KΩ, F±１％.
choose AR5_OM_0 "茶 1"; choose AR5_OM_1 "黒 0"; choose AR5_OM_2 "黒 0"; choose AR5_OM_3 "赤 2"
choose AR5_RANK2 茶
push AR5_SUM
# 3-character chip: 4 R 7 -> 4.7Ω.
choose CR_OM_0 4; choose CR_OM_1 R; choose CR_OM_2 7
push CR_SUM
# 4-character chip: 1 0 0 2 -> 10KΩ.
choose CR4_OM_0 1; choose CR4_OM_1 0; choose CR4_OM_2 0; choose CR4_OM_3 2
push CR4_SUM
sleep 0.5

kill -0 "$pid" 2>/dev/null || { echo "readme-screenshot: pelquin ended" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
import -window "$frame" "png:$out"
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
