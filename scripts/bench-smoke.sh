#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeps the benchmarks from rotting: builds them and runs each once, briefly.
# Fails when a benchmark does not build or does not run, never on its figures.
# Usage: scripts/bench-smoke.sh [build-dir]   default: the release preset in build/release
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ge 1 ]; then
    build=$1
    cmake -S . -B "$build" -DPELQUIN_BUILD_BENCH=ON >/dev/null
else
    build=build/release
    cmake --preset release >/dev/null
fi
cmake --build "$build" -j8

# Google Benchmark 1.8 takes the time with its unit and warns at every benchmark without
# one; 1.7 (Debian 12) reads a plain number only.
min_time=0.01
if dpkg --compare-versions "$(pkg-config --modversion benchmark)" ge 1.8; then
    min_time=0.01s
fi
"$build/bench/pelquin_bench" --benchmark_min_time="$min_time"

if [ -x "$build/bench/pelquin_startup_baseline" ] && [ -x "$build/bench/pelquin_startup_probe" ]; then
    bench/startup.sh 2 "$build"
else
    echo "bench-smoke: no user interface in $build, start-up probes skipped"
fi
