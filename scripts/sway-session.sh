#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a headless Wayland session of its own: sway on wlroots'
# headless backend (no screen, no input devices), one 1280x1024 output, with
# Xwayland or without. Windows float, as on a desktop, and have no border, so
# that a window's place is its client area's. The command gets WAYLAND_DISPLAY,
# SWAYSOCK, XDG_RUNTIME_DIR and, with Xwayland, DISPLAY.
#
# sway 1.7 refuses to run as root, so as root the compositor runs as the user
# nobody (the command still runs as root), and its Xwayland is told to let
# root's clients in (xhost, from x11-xserver-utils).
#
# Usage: scripts/sway-session.sh [--no-xwayland] COMMAND [ARGUMENTS...]
#   The command's exit status is the script's.
set -euo pipefail
# shellcheck source=scripts/lib.sh
. "$(dirname "$0")/lib.sh"
pelquin_log_name=sway-session.sh

xwayland=force
if [ "${1:-}" = --no-xwayland ]; then
    xwayland=disable
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--no-xwayland] COMMAND [ARGUMENTS...]" >&2; exit 2; }
tools="sway swaymsg"
[ "$xwayland" = disable ] || tools="$tools Xwayland xhost"
for tool in $tools; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (packages sway, xwayland, x11-xserver-utils: scripts/deps.sh test)"
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/sway-session.XXXXXX")
chmod 755 "$dir"
runtime=$dir/runtime
mkdir -m 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "$runtime"
fi
compositor=
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null || true
        wait "$compositor" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cat >"$dir/config" <<CONF
xwayland $xwayland
output HEADLESS-1 resolution 1280x1024 position 0 0
default_border none
default_floating_border none
for_window [title=".*"] floating enable
CONF

# Software rendering: a headless machine has no GPU.
env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    ${as_user[@]+"${as_user[@]}"} sway -c "$dir/config" >"$dir/sway.log" 2>&1 &
compositor=$!

# shellcheck disable=SC2317 # run by poll_until
socket_there() { compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$runtime/wayland-*.lock" >/dev/null; }
# shellcheck disable=SC2317 # run by poll_until
compositor_up() {
    kill -0 "$compositor" 2>/dev/null || { cat "$dir/sway.log" >&2; fail "sway did not start"; }
    socket_there && SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1) \
        swaymsg -t get_version >/dev/null 2>&1
}
poll_until 30 compositor_up || { cat "$dir/sway.log" >&2; fail "sway gave no socket within 30 s"; }
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)
lock=$(compgen -G "$runtime/wayland-*.lock" | head -n 1)
export XDG_RUNTIME_DIR=$runtime SWAYSOCK WAYLAND_DISPLAY
WAYLAND_DISPLAY=$(basename "$lock" .lock)
unset DISPLAY

if [ "$xwayland" = force ]; then
    # The compositor's own environment names its Xwayland; a client it starts
    # writes it out.
    swaymsg exec "echo \$DISPLAY >$runtime/display" >/dev/null
    # shellcheck disable=SC2317 # run by poll_until
    display_known() { [ -s "$runtime/display" ]; }
    poll_until 30 display_known || fail "sway's Xwayland gave no DISPLAY within 30 s"
    DISPLAY=$(cat "$runtime/display")
    export DISPLAY
    if [ ${#as_user[@]} -gt 0 ]; then
        swaymsg exec "xhost +si:localuser:root >$runtime/xhost.log 2>&1" >/dev/null
        # shellcheck disable=SC2317 # run by poll_until
        x_lets_in() { xhost >/dev/null 2>&1; }
        poll_until 30 x_lets_in || { cat "$runtime/xhost.log" >&2; fail "Xwayland kept root out"; }
    fi
fi

status=0
"$@" || status=$?
exit "$status"
