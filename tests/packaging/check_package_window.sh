#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On an X display, the executable unpacked from the package maps a visible
# top-level window titled Pelquin, whose window class is the one the packaged
# desktop entry claims, so a desktop shell puts the window under its menu entry.
# Usage: check_package_window.sh OUT_DIR APP_ID   (runs itself on an Xvfb of its own)
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1 app_id=$2
exe=$out_dir/root/usr/bin/pelquin
entry=$out_dir/root/usr/share/applications/$app_id.desktop

need_tools Xvfb:xvfb xauth xdotool
[ -x "$exe" ] && [ -f "$entry" ] ||
    fail "no unpacked executable or desktop entry under $out_dir/root (the package_build test makes them)"
wm_class=$(desktop_key "$entry" StartupWMClass)
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

if [ -z "${PELQUIN_UNDER_XVFB:-}" ]; then
    PELQUIN_UNDER_XVFB=1 exec "$scripts_dir/xvfb-session.sh" "$0" "$@"
fi

env -u QT_QPA_PLATFORM "$exe" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(wait_for_window '^Pelquin$' 10 "$pid") || true
kill -0 "$pid" 2>/dev/null || fail "pelquin ended before its window showed"
[ -n "$window" ] || fail "no visible window titled Pelquin within 10 s"
classed=$(xdotool search --class "^$wm_class\$" 2>/dev/null || true)
grep -qx "$window" <<<"$classed" ||
    fail "window $window is not of class $wm_class, which StartupWMClass names"
echo "visible window $window titled Pelquin, class $wm_class"
