#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree and unpacks it, for the
# package checks that follow: OUT_DIR/pelquin.deb and OUT_DIR/root.
# Usage: build_package.sh BUILD_DIR OUT_DIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
build_dir=$1 out_dir=$2

need_tools cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file
rm -rf "$out_dir"
mkdir -p "$out_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir/cpack" >"$out_dir/cpack.log" 2>&1 ||
    { cat "$out_dir/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$out_dir"/cpack/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
mv "${debs[0]}" "$out_dir/pelquin.deb"
rm -rf "$out_dir/cpack"
dpkg-deb -x "$out_dir/pelquin.deb" "$out_dir/root" || fail "dpkg-deb -x failed"
echo "built and unpacked $(dpkg-deb -f "$out_dir/pelquin.deb" Package Version | tr '\n' ' ')"
