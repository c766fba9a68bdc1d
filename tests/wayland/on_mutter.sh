#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a headless GNOME compositor (mutter, with a session bus
# of its own), which runs Xwayland, so the program goes through it as on a
# GNOME desktop. Mutter, as X window manager, keeps what the version window
# asks for, and this checks that it does:
# - the main window comes, of the size it has on Xvfb;
# - Alt, Right, Return (XTEST keys) open the version window: active, its
#   client area 415x269 at 156,129 (2340, 1935 twips), with
#   _NET_WM_STATE_SKIP_TASKBAR kept, no WM_TRANSIENT_FOR, and neither
#   minimising, maximising nor resizing among its allowed actions;
# - Esc closes it and the program goes on.
# Usage: on_mutter.sh PELQUIN
set -euo pipefail
. "$(dirname "$0")/../packaging/common.sh"
exe=$1
here=$(cd "$(dirname "$0")" && pwd)

need_tools mutter dbus-daemon Xwayland:xwayland xdotool xprop:x11-utils xwininfo:x11-utils \
    import:imagemagick Xvfb:xvfb
[ -x "$exe" ] || fail "no executable at $exe"

work=$(mktemp -d)
chmod 755 "$work"
pelquin_pid='' compositor_pid='' bus_pid=''
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    local pid
    for pid in "$pelquin_pid" "$compositor_pid" "$bus_pid"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    [ -z "$compositor_pid" ] || wait "$compositor_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The main window's size on Xvfb, the reference.
PELQUIN_SWAY_WORK=$work "$scripts_dir/xvfb-session.sh" "$here/on_sway.sh" reference "$exe" 0 ||
    fail "no picture of the main window on Xvfb"
read -r ref_w ref_h <"$work/reference.size"

runtime=$work/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset DISPLAY WAYLAND_DISPLAY
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
x_sockets() { find /tmp/.X11-unix -maxdepth 1 -name 'X*' -printf '%f\n' 2>/dev/null | sort; }
x_sockets >"$work/sockets.before"
mutter --headless --wayland --virtual-monitor 1280x1024 --wayland-display=pelquin-mutter \
    >"$work/mutter.log" 2>&1 &
compositor_pid=$!

# Mutter's Xwayland: the X socket it opened, and the authority file it wrote
# in the runtime folder. A mutter that starts Xwayland on demand starts it at
# the first connection.
# shellcheck disable=SC2317 # run by poll_until
xwayland_up() {
    kill -0 "$compositor_pid" 2>/dev/null || { cat "$work/mutter.log" >&2; fail "mutter ended"; }
    local socket
    XAUTHORITY=$(compgen -G "$runtime/.mutter-Xwaylandauth.*" | head -n 1) || return 1
    export XAUTHORITY
    # Other X servers of the machine may have come meanwhile: mutter's is the
    # one with a window manager that lets this authority in.
    for socket in $(comm -13 "$work/sockets.before" <(x_sockets)); do
        DISPLAY=:${socket#X}
        export DISPLAY
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    done
    return 1
}
poll_until 30 xwayland_up || { cat "$work/mutter.log" >&2; fail "mutter's Xwayland did not come within 30 s"; }
export WAYLAND_DISPLAY=pelquin-mutter

# A window of the program by its name: mutter from 44 on draws the frames in
# a client of its own (mutter-x11-frames), whose frame windows carry the
# title too.
# shellcheck disable=SC2317 # run by poll_until
program_window() {
    found=$(xdotool search --all --onlyvisible --pid "$pelquin_pid" --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
own_window() { # NAME
    found=
    poll_until 30 program_window "$1" >/dev/null || return 1
    echo "$found"
}

env -u QT_QPA_PLATFORM "$exe" 2>"$work/pelquin.err" &
pelquin_pid=$!
main=$(own_window '^Pelquin$') ||
    { cat "$work/pelquin.err" >&2; fail "no main window through mutter's Xwayland within 30 s"; }
# The client area and where it sits on the screen, as the X server holds them.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x "," y " " w "x" h }'
}
place=$(client_area "$main")
[ "${place#* }" = "${ref_w}x$ref_h" ] || fail "the main window is ${place#* }, on Xvfb ${ref_w}x$ref_h"
echo "main window through mutter's Xwayland: ${place#* }, as on Xvfb"

# shellcheck disable=SC2317 # run by poll_until
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }
poll_until 10 active_is "$main" || fail "the main window is not the active window"
# On a busy machine the first Alt can reach the program before it has taken the
# focus the window manager gave it, and the menu bar ignores it: the keys are
# pressed once more, after Escape has left whatever they began.
open_version() { # SECONDS
    press alt Right Return
    found=
    poll_until "$1" program_window 'ﾊﾞｰｼﾞｮﾝ情報$' >/dev/null && echo "$found"
}
if ! version=$(open_version 15); then
    say "Alt, Right, Return opened no version window within 15 s: Escape, and the keys once more"
    press Escape Escape
    version=$(open_version 30) || fail "Alt, Right, Return, pressed twice, opened no version window"
fi
poll_until 10 active_is "$version" || fail "the version window is not the active window"
place=$(client_area "$version")
[ "$place" = "156,129 415x269" ] || fail "the version window's client area is at $place, not 156,129 415x269"
props=$(xprop -id "$version" _NET_WM_STATE _NET_WM_ALLOWED_ACTIONS WM_TRANSIENT_FOR)
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || fail "mutter lists the version window: $props"
grep -q 'WM_TRANSIENT_FOR:.*not found' <<<"$props" || fail "the version window names an owner: $props"
if grep -Eq '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE|RESIZE)' <<<"$props"; then
    fail "mutter lets the version window be minimised, maximised or resized: $props"
fi
grep -q '_NET_WM_ACTION_CLOSE' <<<"$props" || fail "mutter offers no close for the version window: $props"
echo "version window: active, $place, kept out of the task bar, only moved or closed"

press Escape
wait_until_hidden "$version" 30 || fail "Esc did not close the version window"
kill -0 "$pelquin_pid" 2>/dev/null || fail "the program ended with the version window"
window_shown "$main" || fail "the main window went with the version window"
echo "Esc closed the version window; the main window stays"
