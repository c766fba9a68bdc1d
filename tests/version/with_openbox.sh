#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on the current X display (DISPLAY) with openbox managing its
# windows, and ends openbox afterwards. Exits with the command's status.
set -eu
state=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-openbox.XXXXXX")
# openbox keeps its session files and log under these; none of them is the user's.
XDG_CONFIG_HOME="$state" XDG_CACHE_HOME="$state" XDG_DATA_HOME="$state" \
    openbox --sm-disable >"$state/openbox.log" 2>&1 &
openbox_pid=$!
cleanup() {
    kill "$openbox_pid" 2>/dev/null || true
    wait "$openbox_pid" 2>/dev/null || true
    rm -rf "$state"
}
trap cleanup EXIT

# It has taken the display once it names itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$openbox_pid" 2>/dev/null; then
        echo "with_openbox.sh: openbox did not start" >&2
        cat "$state/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
