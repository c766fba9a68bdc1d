#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The executable in sessions where no window can be seen: each must end it at
# once with status 1 and a message that names the variable and its value, and
# never with the toolkit's abort (a signal, status 134) or its own message.
# One session that can be used stands beside them and must keep running.
# Usage: unusable_sessions.sh PELQUIN
set -euo pipefail
. "$(dirname "$0")/../packaging/common.sh"
exe=$1

need_tools timeout:coreutils
[ -x "$exe" ] || fail "no executable at $exe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number and a Wayland socket name with nothing behind them.
n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
gone_x=":$n"
runtime=$work/runtime
mkdir -m 700 "$runtime"
# A socket file whose compositor has gone: it is there, but nobody listens.
: >"$runtime/wayland-gone"

# Either message fits a Wayland name that leads nowhere: without Qt's Wayland
# plugin the program names the packages, with it the socket that is silent.
wayland_gone() {
    printf 'WAYLAND_DISPLAY=%s: (Qt.s Wayland support \\(the package qt6-wayland\\)|no Wayland compositor listens on %s)' \
        "$1" "$2"
}

# Each row: the session's variables (@ between them), then after @@ the extended
# regular expressions that stderr must hold, @ between them too; "runs" for the
# usable session.
cases=(
    "@@DISPLAY is not set@WAYLAND_DISPLAY is not set@graphical desktop"
    "DISPLAY=$gone_x@@DISPLAY=$gone_x: no X server@WAYLAND_DISPLAY is not set"
    "DISPLAY=$gone_x@QT_QPA_PLATFORM=xcb@@QT_QPA_PLATFORM=xcb names no window system@DISPLAY=$gone_x: no X server"
    "WAYLAND_DISPLAY=wayland-none@XDG_RUNTIME_DIR=$runtime@@DISPLAY is not set@$(wayland_gone wayland-none "$runtime/wayland-none")"
    "WAYLAND_DISPLAY=wayland-gone@XDG_RUNTIME_DIR=$runtime@@$(wayland_gone wayland-gone "$runtime/wayland-gone")"
    "WAYLAND_DISPLAY=wayland-gone@DISPLAY=$gone_x@XDG_RUNTIME_DIR=$runtime@@DISPLAY=$gone_x: no X server@$(wayland_gone wayland-gone "$runtime/wayland-gone")"
    "WAYLAND_DISPLAY=wayland-1@@WAYLAND_DISPLAY=wayland-1: (Qt.s Wayland support|XDG_RUNTIME_DIR, the folder of its socket, is not set)"
    "QT_QPA_PLATFORM=wayland@WAYLAND_DISPLAY=wayland-gone@XDG_RUNTIME_DIR=$runtime@@QT_QPA_PLATFORM=wayland names@$(wayland_gone wayland-gone "$runtime/wayland-gone")"
    "QT_QPA_PLATFORM=offscreen@QT_SCALE_FACTOR=0@@QT_SCALE_FACTOR=0 is not above 0"
    "QT_QPA_PLATFORM=offscreen@QT_SCALE_FACTOR=-2@@QT_SCALE_FACTOR=-2 is not above 0"
    "QT_QPA_PLATFORM=offscreen@QT_SCALE_FACTOR=0.0001@@QT_SCALE_FACTOR=0.0001 makes the windows too small"
    "QT_QPA_PLATFORM=offscreen@QT_SCALE_FACTOR=big@@QT_SCALE_FACTOR=big is not a number"
    "QT_QPA_PLATFORM=offscreen@QT_SCALE_FACTOR=1.5@@runs"
)

# The toolkit's own words when it gives up, which the program's check comes before.
toolkit_gave_up='could not connect to display|Reinstalling the application|no Qt platform plugin could be initialized|Failed to create wl_display'

failures=0
for row in "${cases[@]}"; do
    variables=${row%%@@*}
    expected=${row#*@@}
    IFS='@' read -r -a assignments <<<"$variables"
    IFS='@' read -r -a patterns <<<"$expected"
    what=${variables:-nothing set}
    what=${what//@/ }
    # Only the session's own variables, and HOME and PATH, which any session has.
    # A refusal comes at once; the usable session is given 3 s to show it runs.
    seconds=10
    [ "${patterns[0]}" != runs ] || seconds=3
    status=0
    env -i HOME="$work" PATH="$PATH" ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} \
        "${assignments[@]}" timeout "$seconds" "$exe" >/dev/null 2>"$work/stderr" || status=$?
    if [ "${patterns[0]}" = runs ]; then
        if [ "$status" -ne 124 ]; then
            say "$what: ended by itself with status $status, though the session is usable:"
            cat "$work/stderr" >&2
            failures=$((failures + 1))
        fi
        continue
    fi
    problems=()
    [ "$status" -eq 1 ] || problems+=("status $status, not 1")
    for pattern in "${patterns[@]}"; do
        grep -Eq -- "$pattern" "$work/stderr" || problems+=("no /$pattern/")
    done
    if grep -Eq "$toolkit_gave_up" "$work/stderr"; then
        problems+=("the toolkit's own failure")
    fi
    if [ "${#problems[@]}" -gt 0 ]; then
        say "$what: $(IFS=';'; echo "${problems[*]}"); stderr was:"
        cat "$work/stderr" >&2
        failures=$((failures + 1))
    else
        echo "$what: status 1, $(head -n 1 "$work/stderr")"
    fi
done
[ "$failures" -eq 0 ] || fail "$failures of the sessions above went wrong"
