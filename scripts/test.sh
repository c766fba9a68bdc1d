#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file states its licence and copyright,
# builds every configuration from nothing and runs every test: the debug build with
# warnings as errors, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and once more built by Clang, a bounded fuzzing run of the number readers, the Windows
# build under Wine, the Windows installer and zip under Wine, and one short pass of the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

step() { printf '\n==== %s\n' "$*"; }

step "packages"
scripts/deps.sh build ui test

step "formatting (.clang-format)"
# The sources are found without git: a source archive has no work tree, and a fresh
# machine need not have git. The build folders and git's own are left out.
find . \( -path ./build -o -path ./.git -o -path ./.cache \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

step "licence and copyright of every file (reuse lint)"
reuse lint

for preset in dev asan clang; do
    step "$preset: configure and build from nothing"
    rm -rf "build/$preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    step "$preset: tests"
    ctest --preset "$preset" -j "$jobs" --timeout 300
done

if [ -x scripts/fuzz.sh ]; then
    step "fuzzing the number readers"
    scripts/fuzz.sh 60
fi

if [ -x scripts/windows-tests.sh ]; then
    step "Windows build under Wine"
    scripts/windows-tests.sh
fi

if [ -x scripts/windows-package-tests.sh ]; then
    step "Windows installer and zip, made from nothing and checked under Wine"
    scripts/windows-package-tests.sh
fi

if [ -x scripts/bench-smoke.sh ]; then
    step "benchmarks, one short pass"
    scripts/bench-smoke.sh
fi

step "all tests passed"
