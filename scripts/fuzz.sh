#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with the fuzz preset (clang, libFuzzer, address and
# undefined-behaviour sanitizers) and runs the readers' target.
#
#   scripts/fuzz.sh [SECONDS]     default 60
#
# Exits non-zero when the build fails or the fuzzer finds a crash or a broken
# property; the failing input is kept under build/fuzz/artifacts/.
set -eu

seconds=${1:-60}
case $seconds in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz -j8

corpus=build/fuzz/corpus/readers
artifacts=build/fuzz/artifacts/
mkdir -p "$corpus" "$artifacts"
# Seeds: the texts the panels compose, and a few that stop early.
for seed in 47E2 470E1 01E0 99E9 999E9 4.7 .47 47. .001 E5 1.2.3 12a34; do
  printf '%s' "$seed" > "$corpus/seed_$seed"
done

build/fuzz/fuzz/fuzz_readers \
  -max_total_time="$seconds" \
  -dict=fuzz/readers.dict \
  -artifact_prefix="$artifacts" \
  -print_final_stats=1 \
  "$corpus"
