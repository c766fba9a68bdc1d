#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an Xvfb server of its own, as `xvfb-run -a` does, but lets the
# server choose a free display number itself (-displayfd). `xvfb-run -a` takes the
# first number without a lock file and only then starts the server, so two runs started
# together (the desktop tests of one ctest -j run, a benchmark beside a build) can take
# the same number, and one of them fails. Only clients with the session's cookie may
# connect, as with xvfb-run.
#
# Usage: scripts/xvfb-session.sh [-s "SERVER OPTIONS"] COMMAND [ARGUMENTS...]
#   The server options default to "-screen 0 1280x1024x24". The command's exit status
#   is the script's.
set -euo pipefail

usage() {
    echo "usage: $0 [-s \"SERVER OPTIONS\"] COMMAND [ARGUMENTS...]" >&2
    exit 2
}

options="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
    [ $# -ge 2 ] || usage
    options=$2
    shift 2
fi
[ $# -gt 0 ] || usage
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null || {
        echo "xvfb-session.sh: $tool is missing (packages xvfb, xauth, util-linux)" >&2
        exit 1
    }
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-session.XXXXXX")
server=
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server accepts every cookie of its authority file, whatever display the entry
# names; clients look for an entry of their display, added once the number is known.
cookie=$(mcookie)
auth=$dir/Xauthority
: >"$auth"
xauth -q -f "$auth" add :0 . "$cookie"

: >"$dir/display"
# -noreset: by default the server resets itself whenever its last client leaves, and a
# client that connects during the reset is dropped before its connection is accepted
# (XOpenDisplay fails: "Unable to open X display"). Clients that come and go one after
# another (xprop polling while a window manager starts, probes run in turn) meet that.
# shellcheck disable=SC2086 # the options are separate words for the server
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$auth" $options 3>"$dir/display" \
    2>"$dir/server.log" &
server=$!
# The server writes its display number once it accepts connections.
display=
for ((waited = 0; ; waited++)); do
    IFS= read -r display <"$dir/display" || true
    [ -z "$display" ] || break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "xvfb-session.sh: Xvfb did not start:" >&2
        cat "$dir/server.log" >&2
        exit 1
    fi
    [ "$waited" -lt 3000 ] || {
        echo "xvfb-session.sh: Xvfb gave no display within 30 s" >&2
        exit 1
    }
    sleep 0.01
done
xauth -q -f "$auth" add ":$display" . "$cookie"

# Only this display: a Qt program left to choose would take the desktop's Wayland
# compositor (WAYLAND_DISPLAY) where Qt's Wayland plugin is installed.
status=0
env -u WAYLAND_DISPLAY DISPLAY=":$display" XAUTHORITY="$auth" "$@" || status=$?
exit "$status"
