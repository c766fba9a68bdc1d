# shellcheck shell=bash
# The stubs' bodies are bash in single quotes, expanded when a stub runs; the variables
# are read by the tests, and fail by whichever calls it.
# shellcheck disable=SC2016,SC2034,SC2317
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the scripts' tests share: bats' assertions, the tree's root and fixtures, and stubs:
# small programs in a folder of the test's own, first on PATH, that stand in for xdotool,
# Wine, apt-get and the like and write what they were asked into $calls.

bats_require_minimum_version 1.7.0
# A helper whose wait never ends fails its test instead of stopping the run (bats ends the
# test's processes with ps or pkill, from procps).
: "${BATS_TEST_TIMEOUT:=60}"
bats_load_library bats-support
bats_load_library bats-assert
bats_load_library bats-file

repo=$(cd "$BATS_TEST_DIRNAME/../.." && pwd)
fixtures=$BATS_TEST_DIRNAME/fixtures
real_timeout=$(command -v timeout)
real_sleep=$(command -v sleep)

common_setup() {
    stubs=$BATS_TEST_TMPDIR/stubs
    calls=$BATS_TEST_TMPDIR/calls
    mkdir -p "$stubs"
    : >"$calls"
    PATH=$stubs:$PATH
    export TMPDIR=$BATS_TEST_TMPDIR calls
}

# Sources the script FILE (one of the scripts' libraries). It and bats' assertions both
# name a function fail: the script's ends the script, bats-support's reports a failed
# assertion. Each caller gets its own: the tests and the assertions bats-support's.
source_script() {
    # shellcheck disable=SC1090 # the script is given
    . "$1"
    eval "script_$(declare -f fail)"
    fail() {
        case ${FUNCNAME[1]} in
        assert* | refute* | batslib_* | test_*)
            (($# == 0)) && batslib_err || batslib_err "$@"
            return 1
            ;;
        *) script_fail "$@" ;;
        esac
    }
}

# stub NAME BODY: a program NAME that runs the bash commands BODY.
stub() {
    printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}

# A sleep that returns at once: a bounded wait then runs through all its tries quickly.
stub_sleep_away() { stub sleep 'echo "sleep $*" >>"$calls"'; }

# A timeout that stands for the real one with a bound of $short_timeout seconds (1 by
# default) in place of the one given, so that a wait for something that hangs runs out soon.
stub_short_timeout() {
    stub timeout 'while [[ $1 == -* ]]; do if [ "$1" = -k ]; then shift 2; else shift; fi; done
shift
exec '"$real_timeout"' -k 1 "${short_timeout:-1}" "$@"'
}

# The numbered lines of the calls the stubs wrote, matching the extended regular expression.
calls_matching() { grep -E -- "$1" "$calls" || true; }
