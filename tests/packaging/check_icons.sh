#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each installed icon is the kind of picture its theme folder promises: an SVG
# under scalable, a PNG of exactly NxN pixels under NxN.
# Usage: check_icons.sh BUILD_DIR APP_ID
set -euo pipefail
. "$(dirname "$0")/common.sh"
build_dir=$1 app_id=$2

need_tools file
stage_install "$build_dir"

theme=$root/usr/share/icons/hicolor
svg=$theme/scalable/apps/$app_id.svg
[ -f "$svg" ] || fail "no scalable icon"
file -b "$svg" | grep -q 'SVG' || fail "scalable icon is not SVG: $(file -b "$svg")"

bad=""
for size in 16 22 24 32 48 64 128 256; do
    png=$theme/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || { bad="$bad ${size}x${size}:missing"; continue; }
    kind=$(file -b "$png")
    case "$kind" in
        "PNG image data, $size x $size,"*) ;;
        *) bad="$bad ${size}x${size}:($kind)" ;;
    esac
done
[ -z "$bad" ] || fail "icons of the wrong kind or size:$bad"
echo "icons: scalable SVG and PNG 16 to 256 at their sizes"
