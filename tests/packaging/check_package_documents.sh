#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The documents the package carries for Debian: a machine-readable copyright
# file whose licences are those the metainfo declares, each with its text on
# the system; a changelog whose entry is the package's version and the release
# date; manual pages in English and Japanese that man renders without a warning, of the
# same release.
# Usage: check_package_documents.sh OUT_DIR APP_ID VERSION RELEASE_DATE
set -euo pipefail
. "$(dirname "$0")/common.sh"
out_dir=$1 app_id=$2 version=$3 release_date=$4

need_tools dpkg-deb:dpkg dpkg-parsechangelog:dpkg-dev man:man-db
# python3-debian's parser of the copyright format lives in Debian's own Python.
python=/usr/bin/python3
"$python" -c 'import debian.copyright' 2>/dev/null ||
    skip "python3's module debian is not installed: install the Debian package python3-debian" \
        "(scripts/deps.sh test installs every test tool)"
deb=$out_dir/pelquin.deb root=$out_dir/root
[ -f "$deb" ] || fail "no package at $deb (the package_build test makes it)"
doc=$root/usr/share/doc/pelquin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Copyright: parsed strictly; the program's sources and the metainfo are under
# the licences that the installed metainfo names as project and metadata licence.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
project_license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
metadata_license=$(sed -n 's:.*<metadata_license>\(.*\)</metadata_license>.*:\1:p' "$metainfo")
[ -f "$doc/copyright" ] || fail "no /usr/share/doc/pelquin/copyright"
"$python" - "$doc/copyright" "$project_license" "$metadata_license" "$app_id" <<'PY' ||
import os, sys
from debian.copyright import Copyright

path, project_license, metadata_license, app_id = sys.argv[1:]
with open(path, encoding="utf-8") as f:
    c = Copyright(f, strict=True)
problems = []
standalone = {p.license.synopsis: p.license.text for p in c.all_license_paragraphs()}
for files in c.all_files_paragraphs():
    name = files.license.synopsis
    if not files.copyright:
        problems.append(f"Files: {' '.join(files.files)} has no Copyright")
    if not files.license.text and not standalone.get(name):
        problems.append(f"licence {name} has no text in the file")
for name, text in standalone.items():
    refs = [w.strip('".,') for w in text.split() if w.strip('"').startswith("/usr/share/common-licenses/")]
    if not refs:
        problems.append(f"licence {name} does not point to /usr/share/common-licenses")
    problems += [f"licence {name} points to missing {r}" for r in refs if not os.path.isfile(r)]
for source, want in (("core/band_panels.cpp", project_license),
                     (f"resources/{app_id}.metainfo.xml.in", metadata_license)):
    got = c.find_files_paragraph(source)
    got = got.license.synopsis if got else "nothing"
    if got != want:
        problems.append(f"{source} is under {got}, the metainfo says {want}")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
    fail "the copyright file is wrong (above)"

# Changelog: the Debian name for a package with a revision, and an entry that
# dpkg reads without complaint as this package's version on the release date.
[ -f "$doc/changelog.Debian.gz" ] || fail "no /usr/share/doc/pelquin/changelog.Debian.gz"
gzip -dc "$doc/changelog.Debian.gz" >"$work/changelog" || fail "changelog.Debian.gz is not gzip"
dpkg-parsechangelog -l "$work/changelog" -S Version >"$work/version" 2>"$work/parse.err" ||
    { cat "$work/parse.err" >&2; fail "dpkg-parsechangelog cannot read the changelog"; }
[ ! -s "$work/parse.err" ] || fail "dpkg-parsechangelog warns: $(cat "$work/parse.err")"
pkg_version=$(dpkg-deb -f "$deb" Version)
[ "$(cat "$work/version")" = "$pkg_version" ] ||
    fail "changelog version $(cat "$work/version"), package version $pkg_version"
entry_date=$(dpkg-parsechangelog -l "$work/changelog" -S Date)
[ "$(LC_ALL=C date -u -d "$entry_date" +%F)" = "$release_date" ] ||
    fail "changelog date '$entry_date', release date $release_date"

# Manual pages, in English and in Japanese: each renders cleanly (as lintian asks man
# to) and names the release.
for page in "man1/pelquin.1.gz|User Commands" "ja/man1/pelquin.1.gz|ユーザーコマンド"; do
    section=${page#*|} page=$root/usr/share/man/${page%|*}
    [ -f "$page" ] || fail "no ${page#"$root"}"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$work/man.err" ||
        fail "man cannot render ${page#"$root"}: $(cat "$work/man.err")"
    [ ! -s "$work/man.err" ] || fail "man warns about ${page#"$root"}: $(cat "$work/man.err")"
    th=$(gzip -dc "$page" | grep -m1 '^\.TH ') || fail "${page#"$root"} has no .TH line"
    [ "$th" = ".TH PELQUIN 1 \"$release_date\" \"Pelquin $version\" \"$section\"" ] ||
        fail "${page#"$root"}'s title line is not of release $version on $release_date: $th"
done
echo "copyright: $project_license and $metadata_license with their texts; changelog $pkg_version of $release_date; man pages (en, ja) clean"
