#!/usr/bin/env bats
# shellcheck disable=SC2016 # commands in single quotes are the session shell's
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/sway-session.sh: a headless sway for one command, with Xwayland or
# without, gone with the command.

setup() {
    session="$BATS_TEST_DIRNAME/../../scripts/sway-session.sh"
    command -v sway >/dev/null || skip "sway is not installed"
}

@test "the command reaches sway and its Xwayland" {
    run "$session" sh -c 'swaymsg -t get_outputs | grep -q "\"HEADLESS-1\"" &&
        xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null && echo "$WAYLAND_DISPLAY ${DISPLAY:?}"'
    [ "$status" -eq 0 ]
    [[ $output =~ ^wayland-[0-9]+\ :[0-9]+$ ]]
}

@test "without Xwayland the command gets no DISPLAY" {
    run env DISPLAY=:0 "$session" --no-xwayland sh -c 'swaymsg -t get_version >/dev/null && echo "[${DISPLAY:-}]"'
    [ "$status" -eq 0 ]
    [ "$output" = "[]" ]
}

@test "the command's exit status is the script's, and sway ends with it" {
    run "$session" --no-xwayland sh -c 'echo "$XDG_RUNTIME_DIR"; exit 7'
    [ "$status" -eq 7 ]
    runtime=${lines[-1]}
    [ ! -e "$runtime" ]
    # No process left whose command line names the session's sway config.
    left=""
    for f in /proc/[0-9]*/cmdline; do
        [[ $(tr '\0' ' ' 2>/dev/null <"$f") != *"sway -c ${runtime%/runtime}/config"* ]] ||
            left="$left $f"
    done
    [ -z "$left" ]
}

@test "no command is a usage error" {
    run "$session"
    [ "$status" -eq 2 ]
    [[ $output == *usage* ]]
}
