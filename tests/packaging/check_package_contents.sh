#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's control fields and files: computed library dependencies, a
# Japanese font among them (IPA Gothic first, as the windows ask for it),
# the recommended Qt translations and Wayland plugin, the project's version with the
# Debian revision, and the desktop files where a desktop finds them once the
# package is installed.
# Usage: check_package_contents.sh OUT_DIR APP_ID VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1 app_id=$2 version=$3

need_tools dpkg-deb:dpkg
deb=$out_dir/pelquin.deb root=$out_dir/root
[ -f "$deb" ] || fail "no package at $deb (the package_build test makes it)"

# True when a comma-separated relation field names the package, with or
# without a version constraint or alternatives.
field_has() {
    # shellcheck disable=SC2020 # both separators become line ends
    tr ',|' '\n\n' <<<"$1" | sed 's/^ *//; s/[ (].*//' | grep -qx "$2"
}

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
field_has "$depends" libqt6widgets6 || fail "Depends lacks libqt6widgets6: $depends"
field_has "$depends" libc6 || fail "Depends was not computed from the libraries: $depends"
# An install without recommended packages must still have a Japanese font.
font_group=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//' | grep -E '(^| )fonts-' || true)
[[ $font_group == "fonts-ipafont-gothic |"* ]] ||
    fail "Depends has no Japanese font group led by fonts-ipafont-gothic: $depends"
for p in fonts-noto-cjk fonts-vlgothic fonts-takao-gothic; do
    field_has "$font_group" "$p" || fail "the font group lacks $p: $font_group"
done
for p in qt6-translations-l10n qt6-wayland; do
    field_has "$recommends" "$p" || fail "Recommends lacks $p: $recommends"
done
pkg_version=$(dpkg-deb -f "$deb" Version)
[[ $pkg_version =~ ^${version//./\\.}-[1-9][0-9]*$ ]] ||
    fail "package version $pkg_version is not project version $version with a Debian revision"

missing=""
for f in usr/bin/pelquin \
         "usr/share/applications/$app_id.desktop" \
         "usr/share/metainfo/$app_id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
         "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    [ -e "$root/$f" ] || missing="$missing /$f"
done
[ -z "$missing" ] || fail "package lacks:$missing"
echo "Depends: $depends"
echo "Recommends: $recommends"
