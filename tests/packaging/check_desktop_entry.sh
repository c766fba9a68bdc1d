#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop entry validates, and everything it names is installed:
# the program it starts and the icon in every size of the hicolor theme.
# Usage: check_desktop_entry.sh BUILD_DIR APP_ID
set -euo pipefail
. "$(dirname "$0")/common.sh"
build_dir=$1 app_id=$2

need_tools desktop-file-validate:desktop-file-utils
stage_install "$build_dir"

entry=$root/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry at ${entry#"$root"}"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects ${entry#"$root"}"

exec_name=$(desktop_key "$entry" Exec)
exec_name=${exec_name%% *}
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"

comment_ja=$(desktop_key "$entry" 'Comment\[ja\]')
[ -n "$comment_ja" ] || fail "no Comment[ja]"
# A Japanese comment has characters outside ASCII; an English one pasted in has none.
LC_ALL=C grep -q '[^ -~]' <<<"$comment_ja" || fail "Comment[ja] is not Japanese: $comment_ja"

icon=$(desktop_key "$entry" Icon)
[ "$icon" = "$app_id" ] || fail "Icon=$icon, expected the desktop id $app_id"
theme=$root/usr/share/icons/hicolor
missing=""
[ -f "$theme/scalable/apps/$icon.svg" ] || missing="$missing scalable"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$theme/${size}x${size}/apps/$icon.png" ] || missing="$missing ${size}x${size}"
done
[ -z "$missing" ] || fail "icon $icon missing in hicolor sizes:$missing"
echo "desktop entry $app_id.desktop: valid, program and icons installed"
