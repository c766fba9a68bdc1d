#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed AppStream metainfo validates, launches the installed desktop
# entry and announces the release the build is, on its date.
# Usage: check_metainfo.sh BUILD_DIR APP_ID VERSION RELEASE_DATE
set -euo pipefail
. "$(dirname "$0")/common.sh"
build_dir=$1 app_id=$2 version=$3 release_date=$4

need_tools appstreamcli:appstream
stage_install "$build_dir"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at ${metainfo#"$root"}"
appstreamcli validate --no-net --explain "$metainfo" ||
    fail "appstreamcli rejects ${metainfo#"$root"}"

grep -q "<id>$app_id</id>" "$metainfo" || fail "component id is not $app_id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] || fail "no desktop-id launchable"
[ -f "$root/usr/share/applications/$launchable" ] ||
    fail "launchable $launchable is not an installed desktop entry"
grep -q "<release version=\"$version\" date=\"$release_date\"" "$metainfo" ||
    fail "no release $version of $release_date: $(grep -o '<release [^>]*>' "$metainfo" || echo none)"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "no Japanese summary"
grep -q '<screenshot type="default">' "$metainfo" || fail "no default screenshot"
echo "metainfo $app_id.metainfo.xml: valid, launches $launchable, release $version of $release_date"
