#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a headless sway session, the way Pelquin takes by itself
# (ROUTE xwayland: the session runs Xwayland, and the program goes through it;
# ROUTE native: there is no Xwayland, and it speaks Wayland with Qt's plugin):
# - the main window comes, through that way, focused, of the size it has on
#   Xvfb and, in a picture taken by grim, with no more than LIMIT pixels
#   unlike Xvfb's picture of it;
# - Alt, Right, Return (from wtype, as a keyboard types them) open the version
#   window, focused and of its fixed size; Esc closes it and the program goes
#   on;
# - through Xwayland the version window names no owner (WM_TRANSIENT_FOR).
#   Its _NET_WM_STATE_SKIP_TASKBAR, which KWin and mutter honour, is not
#   checked here: sway's X window manager (wlroots) writes the state itself
#   and leaves it out, and lists every window whatever it asks.
# Usage: on_sway.sh ROUTE PELQUIN LIMIT
set -euo pipefail
. "$(dirname "$0")/../packaging/common.sh"
route=$1 exe=$2 limit=$3
here=$(cd "$(dirname "$0")" && pwd)

case $route in
xwayland) shell=xwayland session=() ;;
native) shell=xdg_shell session=(--no-xwayland) ;;
reference) shell="" session=() ;;
*) fail "unknown route $route" ;;
esac
need_tools sway swaymsg grim wtype xwininfo:x11-utils xprop:x11-utils import:imagemagick \
    compare:imagemagick python3 Xvfb:xvfb
[ "$route" = native ] || need_tools Xwayland:xwayland xhost:x11-xserver-utils
[ -x "$exe" ] || fail "no executable at $exe"

work=${PELQUIN_SWAY_WORK:-}
if [ -z "$work" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The main window as Xvfb shows it, with no window manager: the reference.
    PELQUIN_SWAY_WORK=$work "$scripts_dir/xvfb-session.sh" "$here/on_sway.sh" reference "$exe" 0 ||
        fail "no picture of the main window on Xvfb"
    PELQUIN_SWAY_WORK=$work "$scripts_dir/sway-session.sh" ${session[@]+"${session[@]}"} \
        "$here/on_sway.sh" "$route" "$exe" "$limit"
    exit
fi

pelquin_pid='' keyboard_pid=''
# shellcheck disable=SC2317 # runs from the exit trap
end_pelquin() {
    [ -z "$pelquin_pid" ] || kill "$pelquin_pid" 2>/dev/null || true
    [ -z "$keyboard_pid" ] || kill "$keyboard_pid" 2>/dev/null || true
}
trap end_pelquin EXIT
mkdir -p "$work/runtime-$route"
chmod 700 "$work/runtime-$route"

if [ "$route" = reference ]; then
    XDG_RUNTIME_DIR=$work/runtime-$route QT_QPA_PLATFORM=xcb "$exe" 2>"$work/reference.err" &
    pelquin_pid=$!
    window=$(wait_for_window '^Pelquin$' 30 "$pelquin_pid") || fail "no window on Xvfb"
    # Active, with the focus in its first list, as a compositor shows it.
    xdotool windowfocus --sync "$window"
    # Painted once the picture holds still.
    previous=
    for ((i = 0; i < 50; i++)); do
        import -window "$window" "$work/reference.png"
        sum=$(md5sum <"$work/reference.png")
        [ "$sum" != "$previous" ] || break
        previous=$sum
        sleep 0.2
    done
    identify -format '%w %h\n' "$work/reference.png" >"$work/reference.size"
    exit 0
fi

# The windows sway manages, one line each: name, shell, x, y, width, height,
# focused (1 or 0), X window id (0 for Wayland windows).
windows() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        r = node["rect"]
        print("\t".join(str(v) for v in (node.get("name"), node.get("shell"), r["x"], r["y"],
              r["width"], r["height"], int(bool(node.get("focused"))), node.get("window") or 0)))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# The line of the window named NAME, or nothing.
window_line() { windows | awk -F '\t' -v n="$1" '$1 == n' | head -n 1; }
# shellcheck disable=SC2317 # run by poll_until
window_listed() { [ -n "$(window_line "$1")" ]; }
# shellcheck disable=SC2317 # run by poll_until
window_focused() { window_line "$1" | awk -F '\t' '$7 == 1 { ok = 1 } END { exit !ok }'; }
# shellcheck disable=SC2317 # run by poll_until
window_gone() { ! window_listed "$1"; }
field() { cut -f "$2" <<<"$1"; }

mkdir -p "$work/home"
# A keyboard for the whole session, as a desktop has: the headless seat has
# none, and a client that meets its first keyboard only with a key press
# has no handle on it yet to hear that press. wtype's keyboard lasts while it
# sleeps; the keys below come from keyboards of their own.
wtype -s 3600000 &
keyboard_pid=$!
# shellcheck disable=SC2317 # run by poll_until
has_keyboard() { swaymsg -t get_seats | grep -q '"capabilities": [2367]'; }
poll_until 10 has_keyboard || fail "the session's seat got no keyboard from wtype"
# Only the session: no QT_QPA_PLATFORM, so that the program chooses.
env -u QT_QPA_PLATFORM HOME="$work/home" "$exe" 2>"$work/$route.err" &
pelquin_pid=$!
main_name=Pelquin
poll_until 30 window_listed "$main_name" ||
    { cat "$work/$route.err" >&2; fail "no main window in sway's tree within 30 s"; }
line=$(window_line "$main_name")
[ "$(field "$line" 2)" = "$shell" ] ||
    fail "the main window came through $(field "$line" 2), not $shell: $line"
poll_until 10 window_focused "$main_name" || fail "the main window is not focused: $line"

# Size and picture against Xvfb's.
read -r ref_w ref_h <"$work/reference.size"
size="$(field "$line" 5) $(field "$line" 6)"
[ "$size" = "$ref_w $ref_h" ] || fail "the main window is $size, on Xvfb $ref_w $ref_h"
box="$(field "$line" 3),$(field "$line" 4) $(field "$line" 5)x$(field "$line" 6)"
differ=
for ((i = 0; i < 50; i++)); do
    grim -g "$box" "$work/$route.png"
    differ=$(compare -metric AE "$work/$route.png" "$work/reference.png" null: 2>&1 || true)
    [ "${differ%% *}" != 0 ] || break
    sleep 0.2
done
differ=${differ%% *}
[[ $differ =~ ^[0-9]+$ ]] || fail "the pictures could not be compared: $differ"
echo "main window through $shell: $size, focused; $differ of $((ref_w * ref_h)) pixels unlike Xvfb's"
[ "$differ" -le "$limit" ] || fail "$differ pixels differ from Xvfb's picture (at most $limit)"

# The version window from the keyboard.
version_name=Pelquinのﾊﾞｰｼﾞｮﾝ情報
wtype -P Alt_L -s 100 -p Alt_L -s 150 -k Right -s 150 -k Return
poll_until 30 window_listed "$version_name" || fail "Alt, Right, Return opened no version window"
poll_until 10 window_focused "$version_name" || fail "the version window is not focused: $(windows)"
line=$(window_line "$version_name")
# Its client area is 6225 x 4035 twips, at 96 dots per inch 15 twips a pixel.
[ "$(field "$line" 5)x$(field "$line" 6)" = 415x269 ] ||
    fail "the version window is $(field "$line" 5)x$(field "$line" 6), not 415x269"
echo "version window: focused, 415x269 at $(field "$line" 3),$(field "$line" 4) (placed by sway)"
echo "windows sway lists: $(windows | cut -f 1 | paste -sd ',')"

if [ "$route" = xwayland ]; then
    x_window=$(field "$line" 8)
    props=$(xprop -id "$x_window" WM_TRANSIENT_FOR _NET_WM_STATE)
    grep -q 'WM_TRANSIENT_FOR:.*not found' <<<"$props" ||
        fail "the version window names an owner: $props"
    echo "version window's X properties: $(paste -sd ';' <<<"$props")"
fi

wtype -k Escape
poll_until 30 window_gone "$version_name" || fail "Esc did not close the version window"
kill -0 "$pelquin_pid" 2>/dev/null || fail "the program ended with the version window"
window_listed "$main_name" || fail "the main window went with the version window"
echo "Esc closed the version window; the main window stays"
