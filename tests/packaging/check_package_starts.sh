#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The executable unpacked from the package starts and keeps its window open:
# killed by the timeout, not ended early, and nothing on stderr but the Qt
# notices listed below.
# Usage: check_package_starts.sh OUT_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1
exe=$out_dir/root/usr/bin/pelquin

need_tools timeout:coreutils
[ -x "$exe" ] || fail "no unpacked executable at $exe (the package_build test makes it)"

# Notices of the offscreen platform and of running without a session, not of
# the program.
# Without a locale (LANG unset, as in a bare chroot) Qt 6.8 says in four lines that it
# switched to C.UTF-8 itself.
harmless='^(This plugin does not support propagateSizeHints\(\)|QStandardPaths: (XDG_RUNTIME_DIR not set|wrong permissions on runtime directory).*'
harmless+='|Detected locale "C" with character encoding "[^"]*", which is not UTF-8\.'
harmless+='|Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.'
harmless+='|If this causes problems, reconfigure your locale\. See the locale\(1\) manual|for more information\.)$'

err=$(mktemp)
trap 'rm -f "$err"' EXIT
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 "$exe" 2>"$err" || rc=$?
if [ "$rc" -ne 124 ]; then
    cat "$err" >&2
    fail "pelquin ended by itself after less than 5 s with status $rc"
fi
unexpected=$(grep -Ev "$harmless" "$err" || true)
[ -z "$unexpected" ] || fail "pelquin wrote to stderr: $unexpected"
echo "pelquin ran for 5 s offscreen until stopped, stderr clean"
