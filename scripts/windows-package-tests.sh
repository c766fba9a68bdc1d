#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks Pelquin's Windows installer and zip, made from nothing by scripts/windows-package.sh
# (or taken from PACKAGES_DIR): what each carries (the program, the licence, the third-party
# notices, the installer's licence page), then, under Wine in a throw-away prefix, a silent
# install (files, Start-menu shortcut, uninstall entry) and a silent uninstall after which
# nothing of it is left. Exits non-zero at the first check that fails.
# Usage: scripts/windows-package-tests.sh [PACKAGES_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
pass() { printf 'ok: %s\n' "$*"; }

scripts/deps.sh build windows winpkg

if [ $# -ge 1 ]; then
    packages=$(realpath "$1")
else
    step "making the packages"
    start=$(date +%s)
    scripts/windows-package.sh >/dev/null
    packages=$here/build/windows-release/packages
    echo "made in $(($(date +%s) - start)) s"
fi

# The checks run in a throw-away Wine prefix on an X display of their own (the installer's
# licence page is a window).
if [ -z "${PELQUIN_WINE_SESSION:-}" ]; then
    exec scripts/wine-session.sh "$0" "$packages"
fi

# The release the packages are of, as their build wrote it beside them.
identity=$packages/pelquin_identity.txt
title=$(pelquin_identity "$identity" PELQUIN_TITLE)
version=$(pelquin_identity "$identity" PELQUIN_VERSION)
publisher=$(pelquin_identity "$identity" PELQUIN_VENDOR)
name=pelquin-$version-windows-x86_64
installer=$packages/$name-setup.exe
zip=$packages/$name.zip
[ -f "$installer" ] || fail "no installer $installer"
[ -f "$zip" ] || fail "no zip $zip"
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

work=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Wine's menu builder would copy the Start-menu shortcut into this machine's own desktop
# menu, outside the prefix: it is switched off.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

# Text as the checks compare it: without Windows line ends.
plain() { tr -d '\r' <"$1"; }

step "the zip"
unzip -Z1 "$zip" | sort >"$work/zip.list"
printf '%s\n' "$name/" "$name/COPYING.txt" "$name/THIRD-PARTY-NOTICES.txt" "$name/pelquin.exe" |
    sort >"$work/zip.expected"
diff -u "$work/zip.expected" "$work/zip.list" || fail "the zip holds other files than expected"
unzip -q "$zip" -d "$work/zip"
unpacked=$work/zip/$name
file -b "$unpacked/pelquin.exe" | grep -q '^PE32+ executable (GUI) x86-64' ||
    fail "pelquin.exe is not a 64-bit Windows GUI program: $(file -b "$unpacked/pelquin.exe")"
licence=LICENSES/GPL-3.0-or-later.txt
[ -f "$licence" ] || licence=/usr/share/common-licenses/GPL-3
cmp -s <(plain "$unpacked/COPYING.txt") "$licence" || fail "COPYING.txt is not the GPL text of $licence"
grep -q $'\r$' "$unpacked/COPYING.txt" || fail "COPYING.txt lacks Windows line ends"
pass "zip: pelquin.exe (PE32+ GUI), COPYING.txt (GPL-3.0), THIRD-PARTY-NOTICES.txt"

step "the third-party notices"
notices=$work/notices.txt
plain "$unpacked/THIRD-PARTY-NOTICES.txt" >"$notices"
# Each part that the static program certainly contains, found by a text of its own licence
# or name; and where the source is.
while IFS='|' read -r what text; do
    grep -qF -- "$text" "$notices" || fail "the notices lack $what ('$text')"
done <<EOF
Qt's licence|GNU LESSER GENERAL PUBLIC LICENSE
Qt's source|apt-get source qt6-base=$qt_source_version
Pelquin's source|scripts/windows-package.sh
FreeType|The FreeType Project LICENSE
HarfBuzz|HarfBuzz is licensed under the so-called "Old MIT" license
libpng|PNG Reference Library License version 2
zlib|Jean-loup Gailly and Mark Adler
PCRE2|PCRE2 LICENCE
double-conversion|Copyright 2006-2011, the V8 project authors
the Unicode tables|UNICODE, INC. LICENSE AGREEMENT
the GCC runtime|GCC RUNTIME LIBRARY EXCEPTION
libstdc++|libstdc++.a
winpthreads|mingw-w64-libraries/winpthreads
the MinGW-w64 runtime|libmingwex.a
EOF
# Code that a Windows build of Qt does not compile must not be claimed.
for absent in 'xcb-xinput' 'Cocoa' 'forkfd' 'libdbus-1' 'Vulkan Memory Allocator' 'Public Suffix'; do
    ! grep -qiF -- "$absent" "$notices" || fail "the notices name $absent, which is not in a Windows build"
done
pass "notices: Qt under the LGPL-3.0, its bundled libraries, the MinGW-w64 and GCC runtime, the sources"

step "the installer's contents"
file -b "$installer" | grep -q '^PE32+ executable (GUI) x86-64' ||
    fail "the installer is not a 64-bit Windows program: $(file -b "$installer")"
7zz x -y -o"$work/setup" "$installer" >/dev/null || fail "7-Zip cannot read the installer"
for f in pelquin.exe COPYING.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$work/setup/$f" "$unpacked/$f" || fail "the installer's $f differs from the zip's"
done
pass "installer: PE32+, carrying the zip's three files"

step "Wine prefix in $WINEPREFIX"
drive_c=$WINEPREFIX/drive_c
dir="$drive_c/Program Files/$title"
windir="C:\\Program Files\\$title" # the same folder as Windows names it
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"

# The prefix as files and registry keys, to compare before the install and after the
# uninstall. Left out: the temporary folders, where the uninstaller runs a copy of itself
# that Windows removes at the next start, and the time stamps of the keys. (Values are not
# compared: Wine rewrites some of its hardware values whenever a program starts; the
# uninstall entry's are checked above and its key below.)
snapshot() {
    (cd "$drive_c" && find . -path './windows/temp' -prune -o -path './users/*/Temp' -prune \
        -o -print | sort) >"$1.files"
    cat "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg | sed -n 's/^\(\[[^]]*\]\).*/\1/p' |
        sort >"$1.keys"
}

step "the installer's licence page"
# A small Windows program starts the installer, reads the text of its licence page as the
# window shows it and ends it again.
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -municode -static \
    -o "$work/licence_page.exe" tests/windows_package/licence_page.cpp
timeout 120 wine "$work/licence_page.exe" "$installer" >"$work/licence_page.txt" ||
    fail "the installer showed no licence page"
wineserver -w
words() { tr -s '[:space:]' '\n' | grep .; }
cmp -s <(words <"$work/licence_page.txt") <(words <"$licence") ||
    fail "the licence page does not show the GPL text ($(wc -c <"$work/licence_page.txt") bytes shown)"
pass "licence page shows the GPL-3.0 text ($(words <"$work/licence_page.txt" | wc -l) words)"

snapshot "$work/before"

step "silent install"
start=$(date +%s)
timeout 120 wine "$installer" /S || fail "the silent install failed"
wineserver -w
echo "installed in $(($(date +%s) - start)) s"
(cd "$dir" && ls -A | sort) >"$work/installed.list"
printf '%s\n' COPYING.txt THIRD-PARTY-NOTICES.txt pelquin.exe uninstall.exe | sort >"$work/installed.expected"
diff -u "$work/installed.expected" "$work/installed.list" || fail "$windir holds other files than expected"
cmp -s "$dir/pelquin.exe" "$unpacked/pelquin.exe" || fail "the installed pelquin.exe is not the packaged one"
[ ! -e "$drive_c/Program Files (x86)/$title" ] || fail "installed into the 32-bit Program Files"
pass "files in $windir"

[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
python3 tests/windows_package/shortcut.py "$shortcut" >"$work/shortcut.txt"
cat "$work/shortcut.txt"
printf '%s\n' "target=$windir\\pelquin.exe" 'arguments=' \
    "working_dir=$windir" "icon_location=$windir\\pelquin.exe" \
    'icon_index=0' >"$work/shortcut.expected"
diff -u "$work/shortcut.expected" "$work/shortcut.txt" || fail "the shortcut points elsewhere"
# The icon it names is the program's own: pelquin.exe carries an icon group.
7zz l "$dir/pelquin.exe" | grep -q 'GROUP_ICON' || fail "pelquin.exe carries no icon for the shortcut"
pass "Start-menu shortcut to pelquin.exe with its icon"

wine reg query "$key" /reg:64 | tr -d '\r' >"$work/entry.txt" || fail "no uninstall entry $key"
cat "$work/entry.txt"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$work/entry.txt"; }
[ "$(value DisplayName)" = "$title" ] || fail "DisplayName is '$(value DisplayName)', not $title"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)', not $version"
[ "$(value Publisher)" = "$publisher" ] || fail "Publisher is '$(value Publisher)', not $publisher"
[ "$(value DisplayIcon)" = "$windir\\pelquin.exe,0" ] || fail "DisplayIcon is '$(value DisplayIcon)'"
[ "$(value UninstallString)" = "\"$windir\\uninstall.exe\"" ] ||
    fail "UninstallString is '$(value UninstallString)'"
! wine reg query "HKLM\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title" \
    >/dev/null 2>&1 || fail "the uninstall entry is in the 32-bit view of the registry"
pass "uninstall entry in HKLM (64-bit view)"

step "silent uninstall"
start=$(date +%s)
# The uninstaller copies itself to the temporary folder and runs from there, so that it
# can remove itself: wineserver -w waits for that copy too.
timeout 120 wine "$windir\\uninstall.exe" /S || fail "the silent uninstall failed"
wineserver -w
echo "uninstalled in $(($(date +%s) - start)) s"
[ ! -e "$dir" ] || fail "$windir is still there: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
! wine reg query "$key" /reg:64 >/dev/null 2>&1 || fail "the uninstall entry is still there"
snapshot "$work/after"
diff -u "$work/before.files" "$work/after.files" || fail "files were left behind or removed"
# Keys that Wine itself drops while it runs (network cards, for one) make removals noise;
# what the uninstall must not do is leave a key behind.
left=$(comm -13 "$work/before.keys" "$work/after.keys")
[ -z "$left" ] || fail "registry keys were left behind: $left"
pass "nothing left: files and registry keys as before the install"

step "Windows packages: all checks passed"
