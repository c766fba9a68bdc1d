#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lintian finds no error and no warning in the package; the tags that do not
# apply are overridden, each with its reason, in the package's own overrides
# file, and the check fails on an override that no longer matches a tag.
# Usage: check_package_lintian.sh OUT_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1
deb=$out_dir/pelquin.deb

need_tools lintian
[ -f "$deb" ] || fail "no package at $deb (the package_build test makes it)"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
rc=0
lintian --display-info --fail-on error,warning "$deb" >"$report" 2>&1 || rc=$?
# Run as root (in a container), lintian says it should not be; that is not about the package.
grep -v '^running with root privileges' "$report" || true
[ "$rc" -eq 0 ] || fail "lintian reports errors or warnings (above), status $rc"
! grep -q 'unused-override' "$report" || fail "an override no longer matches any tag (above)"
echo "lintian: no error and no warning"
