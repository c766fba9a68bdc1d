#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on the current X display (DISPLAY) with a window manager
# managing its windows, and ends the window manager afterwards. Exits with the
# command's status.
# Usage: with_window_manager.sh openbox|metacity COMMAND [ARGUMENTS...]
set -eu
[ $# -ge 2 ] || { echo "usage: $0 openbox|metacity COMMAND [ARGUMENTS...]" >&2; exit 2; }
manager=$1
shift
case $manager in
openbox) command="openbox --sm-disable" ;;
metacity) command="metacity --replace" ;;
*) echo "with_window_manager.sh: unknown window manager $manager" >&2; exit 2 ;;
esac
state=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-wm.XXXXXX")
# It keeps its session files, settings and log under these; none of them is the user's.
# shellcheck disable=SC2086 # the window manager's command is separate words
XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" XDG_DATA_HOME="$state" \
    $command >"$state/wm.log" 2>&1 &
wm_pid=$!
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    rm -rf "$state"
}
trap cleanup EXIT

# It has taken the display once it names itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "with_window_manager.sh: $manager did not start" >&2
        cat "$state/wm.log" >&2
        exit 1
    fi
    sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
