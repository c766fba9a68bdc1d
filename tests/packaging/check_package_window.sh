#!/usr/bin/env bash
# On an X display, the executable unpacked from the package maps a visible
# top-level window titled Pelquin.
# Usage: check_package_window.sh OUT_DIR   (runs itself under xvfb-run -a)
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1
exe=$out_dir/root/usr/bin/pelquin

need_tools xvfb-run xdotool timeout
[ -x "$exe" ] || fail "no unpacked executable at $exe (the package_build test makes it)"

if [ -z "${PELQUIN_UNDER_XVFB:-}" ]; then
    PELQUIN_UNDER_XVFB=1 exec xvfb-run -a "$0" "$@"
fi

env -u QT_QPA_PLATFORM "$exe" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pelquin$' 2>/dev/null | head -n 1) || true
kill -0 "$pid" 2>/dev/null || fail "pelquin ended before its window showed"
[ -n "$window" ] || fail "no visible window titled Pelquin within 10 s"
echo "visible window $window titled Pelquin"
