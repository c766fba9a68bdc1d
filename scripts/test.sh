#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file states its licence and copyright,
# builds every configuration from nothing and runs every test: the debug build with
# warnings as errors, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and once more built by Clang, a bounded fuzzing run of the number readers, the Windows
# build under Wine, the Windows installer and zip under Wine, and one short pass of the benchmarks.
# Usage: scripts/test.sh [linux|windows|scripts]   all of it, only the Linux or only the
# Windows stages, or only the scripts' own tests (no build; they also run early in the others)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

# A stage: its heading, then its script, which must be there; a missing one fails the run.
stage() {
    local what=$1
    shift
    step "$what"
    [ -x "$1" ] || fail "$1, the stage \"$what\", is missing or not executable"
    "$@"
}

part=${1:-all}
case $part in
all | linux | windows | scripts) ;;
*) fail "usage: scripts/test.sh [linux|windows|scripts]" ;;
esac

# The scripts' own tests: their helpers, the sessions and the CI's logs, against stubs.
scripts_stage() {
    step "the scripts' own tests (bats, tests/scripts)"
    bats tests/scripts
}
if [ "$part" = scripts ]; then
    step "packages"
    scripts/deps.sh scripts
    scripts_stage
    exit 0
fi

windows_stages() {
    stage "Windows build under Wine" scripts/windows-tests.sh
    stage "Windows installer and zip, made from nothing and checked under Wine" \
        scripts/windows-package-tests.sh
}

step "packages"
scripts/deps.sh build ui test scripts

if [ "$part" = windows ]; then
    windows_stages
    step "all Windows tests passed"
    exit 0
fi

# The files of the tree that match the find tests given, NUL-separated. They are found
# without git: a source archive has no work tree, and a fresh machine need not have git.
# The build folders and git's own are left out.
tree_files() {
    find . \( -path ./build -o -path ./.git -o -path ./.cache \) -prune -o -type f \( "$@" \) -print0
}

step "formatting (.clang-format, clang-format 19)"
# One pinned formatter: clang-format 14 and 19 each reject some of the other's layouts, and
# Debian 12 and 13 both ship clang-format-19.
tree_files -name '*.cpp' -o -name '*.h' | xargs -0 clang-format-19 --dry-run --Werror

step "shell scripts (shellcheck, its settings in .shellcheckrc)"
tree_files -name '*.sh' -o -name '*.bats' -o -name '*.bash' -o -path ./.ci/run | xargs -0 shellcheck

scripts_stage

step "licence and copyright of every file (reuse lint)"
# On a copy of the tree's files: reuse leaves out what git ignores only in a git work tree
# with git installed, and would otherwise lint the build folders of an earlier run.
lint_tree=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-reuse.XXXXXX")
tree_files -true | tar --null -T - -cf - | tar -C "$lint_tree" -xf -
rc=0
reuse --root "$lint_tree" lint || rc=$?
rm -rf "$lint_tree"
[ "$rc" -eq 0 ] || fail "reuse lint: a file lacks its licence or copyright (listed above)"

for preset in dev asan clang; do
    step "$preset: configure and build from nothing"
    rm -rf "build/$preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    step "$preset: tests"
    ctest --preset "$preset" -j "$jobs" --timeout 300 --test-output-size-passed 10000000 \
        --output-junit "$PWD/build/$preset/tests.xml"
    every_test_ran "build/$preset/tests.xml"
done

stage "fuzzing the number readers" scripts/fuzz.sh 60
[ "$part" = linux ] || windows_stages
stage "benchmarks, one short pass" scripts/bench-smoke.sh

if [ "$part" = linux ]; then
    step "all Linux tests passed"
else
    step "all tests passed"
fi
