#!/usr/bin/env bats
# shellcheck shell=bats
# The stubs' bodies are bash in single quotes, expanded when a stub runs; the variables
# come from common.bash, from the scripts tested and from bats' run.
# shellcheck disable=SC2016,SC2030,SC2031,SC2034,SC2154
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The CI's part logs and digests (scripts/fresh-machine-ci.sh), with parts that a stub clone
# runs in place of the chroot, and .ci/run's exit status, with a stub fresh-machine run.

load common

setup() {
    common_setup
    source_script "$repo/scripts/fresh-machine-ci.sh"
    set +u
    suite=trixie
    root=$BATS_TEST_TMPDIR/root
    logs=$BATS_TEST_TMPDIR/logs
    mkdir -p "$logs" "$root/root/pelquin/scripts"
}

# What the digest's three parts say of a log, each part's lines after its heading.
section() { sed -n "/^---- $1/,/^---- /p" | sed '1d;/^---- /d'; }

@test "the digest names the last step, the lines that name a failure and the log's end" {
    local log=$fixtures/part-linux.log
    run digest "$log" "trixie, linux: FAILED (scripts/test.sh linux)"
    assert_success
    assert_line --index 0 "==== trixie, linux: FAILED (scripts/test.sh linux); its whole output: $log"
    assert_line --index 1 '---- the last step it began: ==== dev: tests'
    assert_equal "$(section 'lines that name' <<<"$output")" \
        "10:/root/pelquin/core/bands.cpp:41:12: error: 'tolerance_band' was not declared in this scope
13:gmake[2]: *** [core/CMakeFiles/pelquin_core.dir/build.make:76: core/CMakeFiles/pelquin_core.dir/bands.cpp.o] Error 1
48: 2/3 Test #2: core.reading .....................***Failed    0.02 sec
53:The following tests FAILED:
54:	  2 - core.reading (Failed)
55:Errors while running CTest"
    assert_equal "$(section 'the last 25' <<<"$output")" "$(tail -n 25 "$log")"
}

@test "the digest of a log with no failure line still shows its last step and its end" {
    local log=$BATS_TEST_TMPDIR/quiet.log
    printf '==== packages\nInstalling: bats\n==== dev: tests\nKilled\n' >"$log"
    run digest "$log" "bookworm, run: FAILED"
    assert_success
    assert_line --index 1 '---- the last step it began: ==== dev: tests'
    assert_equal "$(section 'lines that name' <<<"$output")" ''
    assert_equal "$(section 'the last 25' <<<"$output")" "$(cat "$log")"
}

# The clone in the chroot, with stubs of the commands that each part runs: the Linux part
# fails with a compiler error and a failed test, the Windows part passes and the run part
# fails; each writes to both its standard output and its standard error.
stub_clone() {
    local clone=$root/root/pelquin
    printf '#!/bin/bash\ncase $1 in\nlinux) cat %q; echo "from standard error" >&2; exit 2 ;;\nwindows) echo "==== all Windows tests passed" ;;\nesac\n' \
        "$fixtures/part-linux.log" >"$clone/scripts/test.sh"
    printf '#!/bin/bash\ncat %q; echo "xvfb-session.sh: Xvfb did not start:" >&2; exit 1\n' \
        "$fixtures/part-windows.log" >"$clone/scripts/xvfb-session.sh"
    chmod +x "$clone/scripts/test.sh" "$clone/scripts/xvfb-session.sh"
}

in_chroot() { HOME=$root/root "$@"; }

@test "each part's output is kept in its log and each failed part's digest is added, in turn" {
    stub_clone
    run_part linux
    run_part windows
    run_part run
    assert_equal "$failed" 1
    assert_equal "${#results[@]}" 3
    assert_regex "${results[0]}" '^linux: FAILED after [0-9]+ s \(scripts/test.sh linux\)$'
    assert_regex "${results[1]}" '^windows: passed in [0-9]+ s$'
    assert_regex "${results[2]}" '^run: FAILED after [0-9]+ s \(scripts/xvfb-session.sh scripts/fresh-machine-ci.sh --window-check\)$'

    assert_equal "$(cat "$logs/trixie-linux.log")" "$(cat "$fixtures/part-linux.log")"$'\nfrom standard error'
    assert_equal "$(cat "$logs/trixie-windows.log")" '==== all Windows tests passed'
    assert_file_contains "$logs/trixie-run.log" 'Xvfb did not start'

    assert_equal "$(cat "$logs/failures.txt")" \
        "$(digest "$logs/trixie-linux.log" "trixie, linux: FAILED (scripts/test.sh linux)"
        digest "$logs/trixie-run.log" "trixie, run: FAILED (scripts/xvfb-session.sh scripts/fresh-machine-ci.sh --window-check)")"
}

@test "parts that pass add no digest" {
    stub_clone
    run_part windows
    assert_equal "$failed" 0
    assert_file_not_exists "$logs/failures.txt"
}

# A copy of .ci/run in a tree of its own, whose scripts/fresh-machine-ci.sh is a stub that
# fails for the suites in $failing, adding a digest as the real one does.
ci_tree() {
    tree=$BATS_TEST_TMPDIR/tree
    mkdir -p "$tree/.ci" "$tree/scripts" "$tree/build/fresh-machine-logs"
    cp "$repo/.ci/run" "$tree/.ci/run"
    printf '%s\n' '#!/bin/bash' 'echo "fresh-machine-ci.sh $*" >>"$calls"' \
        'case " $failing " in *" $1 "*) echo "digest of $1" >>build/fresh-machine-logs/failures.txt; exit 1 ;; esac' \
        >"$tree/scripts/fresh-machine-ci.sh"
    echo 'digest of an earlier run' >"$tree/build/fresh-machine-logs/failures.txt"
}

@test ".ci/run tries both releases and fails when either fails" {
    ci_tree
    local failing expected
    while read -r expected failing; do
        export failing
        : >"$calls"
        run bash "$tree/.ci/run"
        assert_equal "failing '$failing': status $status" "failing '$failing': status $expected"
        assert_equal "$(cat "$calls")" $'fresh-machine-ci.sh trixie linux windows run\nfresh-machine-ci.sh bookworm linux run'
        refute_output --partial 'an earlier run'
        if [ -z "$failing" ]; then
            assert_output ''
        else
            assert_output "$(printf '\n#### what failed, in short\n'; for s in $failing; do echo "digest of $s"; done)"
        fi
    done <<'CASES'
0
1 trixie
1 bookworm
1 trixie bookworm
CASES
}
