#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes docs/windows-screenshot.png (the main window with an answer in every panel) and
# docs/windows-screenshot-version.png (the version window): the pictures that
# scripts/windows-desktop-check.sh takes while it drives pelquin.exe under Wine from the
# keyboard alone and checks each answer, on Qt's windows platform, under a Japanese locale,
# with the frames Wine draws from the styles the program asks for.
# Usage: scripts/windows-screenshot.sh [PELQUIN_EXE]
#   Without an argument it makes the packages (scripts/windows-package.sh) and takes their
#   pelquin.exe, the one a Windows user gets.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

scripts/deps.sh build windows winpkg test
if [ $# -ge 1 ]; then
    exe=$(realpath "$1")
    [ -f "$exe" ] || { say "$1 is not a file"; exit 2; }
else
    scripts/windows-package.sh >/dev/null
    exe=$(ls "$PWD"/build/windows-release/packages/pelquin-*-windows-x86_64/pelquin.exe)
fi
# Wine's own texts (the title bars) are Japanese only under a Japanese locale.
need_japanese_locale

out=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-screenshot.XXXXXX")
trap 'rm -rf "$out"' EXIT
scripts/windows-desktop-check.sh "$exe" "$out"
mkdir -p docs
cp "$out/main.png" docs/windows-screenshot.png
cp "$out/version.png" docs/windows-screenshot-version.png
for f in docs/windows-screenshot.png docs/windows-screenshot-version.png; do
    echo "wrote $f ($(identify -format '%wx%h' "$f"))"
done
