#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with the fuzz preset (clang, libFuzzer, address and
# undefined-behaviour sanitizers) and runs the readers' target, starting from
# the committed inputs in fuzz/corpus/readers (every one of them is run first,
# so an input that once failed fails again at once if its fault comes back).
#
#   scripts/fuzz.sh [SECONDS]     default 60
#
# Exits non-zero when the build fails or the fuzzer finds a crash or a broken
# property; the failing input is kept under build/fuzz/artifacts/ and printed,
# with the command that reproduces it.
set -eu

seconds=${1:-60}
case $seconds in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz -j6

# The fuzzer adds what it finds to its corpus folder: it works on a copy, so
# that the tree's own inputs stay as committed.
corpus=build/fuzz/corpus/readers
rm -rf "$corpus"
mkdir -p "$corpus" build/fuzz/artifacts
cp fuzz/corpus/readers/* "$corpus"/
artifacts=$(mktemp -d build/fuzz/artifacts/run.XXXXXX)

target=build/fuzz/fuzz/fuzz_readers
rc=0
"$target" \
  -max_total_time="$seconds" \
  -dict=fuzz/readers.dict \
  -artifact_prefix="$artifacts/" \
  -print_final_stats=1 \
  "$corpus" || rc=$?
if [ "$rc" -eq 0 ]; then
  rmdir "$artifacts"
  exit 0
fi

found=0
for input in "$artifacts"/*; do
  [ -f "$input" ] || continue
  found=1
  echo "fuzz_readers failed on $input:" >&2
  printf '  as text:   ' >&2
  cat -v "$input" >&2
  printf '\n  as Base64: %s\n' "$(base64 -w0 "$input")" >&2
  echo "  reproduce: $target $input" >&2
  echo "  once mended, keep it as a seed: cp $input fuzz/corpus/readers/" >&2
done
[ "$found" -eq 1 ] || echo "fuzz_readers failed (exit status $rc) and kept no input" >&2
exit "$rc"
