#!/usr/bin/env bats
# shellcheck disable=SC2016 # commands in single quotes are the session shell's
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/a11y-session.sh and scripts/orca-walk.sh: what they do before Orca speaks.

setup() {
    scripts=$(cd "$BATS_TEST_DIRNAME/../../scripts" && pwd)
}

# A PATH with every program of /usr/bin and /bin but the ones named.
path_without() {
    local dir=$BATS_TEST_TMPDIR/bin tool name
    mkdir -p "$dir"
    for tool in /usr/bin/* /bin/*; do
        name=${tool##*/}
        for left in "$@"; do [ "$name" != "$left" ] || continue 2; done
        [ -e "$dir/$name" ] || ln -s "$tool" "$dir/$name"
    done
    printf '%s\n' "$dir"
}

@test "the session runs the command with the accessibility bus up and passes its status on" {
    command -v Xvfb dbus-run-session >/dev/null || skip "no Xvfb or D-Bus"
    run "$scripts/a11y-session.sh" sh -c \
        'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress && [ -n "$DISPLAY" ]'
    [ "$status" -eq 0 ]
    [[ "$output" == *"unix:"* ]]
    run "$scripts/a11y-session.sh" sh -c 'exit 3'
    [ "$status" -eq 3 ]
}

@test "the session wants a command" {
    run "$scripts/a11y-session.sh"
    [ "$status" -eq 2 ]
    [[ "$output" == *usage* ]]
}

@test "the walk wants a program and a folder" {
    run "$scripts/orca-walk.sh" /bin/true
    [ "$status" -eq 2 ]
    [[ "$output" == *usage* ]]
    run "$scripts/orca-walk.sh" "$BATS_TEST_TMPDIR/no-such-program" "$BATS_TEST_TMPDIR/out"
    [ "$status" -ne 0 ]
    [[ "$output" == *"is not a program"* ]]
}

@test "the walk is skipped, not failed, where Orca or its speech server is missing" {
    for missing in orca speech-dispatcher; do
        run env PATH="$(path_without "$missing")" "$scripts/orca-walk.sh" /bin/true "$BATS_TEST_TMPDIR/out"
        [ "$status" -eq 77 ]
        [[ "$output" == *"$missing is missing"* ]]
        rm -rf "${BATS_TEST_TMPDIR:?}/bin"
    done
}

@test "each session has an accessibility bus of its own" {
    command -v Xvfb dbus-run-session >/dev/null || skip "no Xvfb or D-Bus"
    # The bus's socket, without the bus's own id.
    socket='dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | sed "s/,guid=.*//"'
    one=$("$scripts/a11y-session.sh" sh -c "$socket" 2>/dev/null)
    two=$("$scripts/a11y-session.sh" sh -c "$socket" 2>/dev/null)
    [[ "$one" == *unix:* ]]
    [[ "$two" == *unix:* ]]
    [ "$one" != "$two" ]
}
