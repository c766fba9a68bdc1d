#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks Pelquin's Windows installer and zip, made from nothing by scripts/windows-package.sh
# (or taken from PACKAGES_DIR): made from nothing, the release and the Debian package are
# built once more from a copy of the source in another folder and must be the same byte
# for byte; then what each carries (the program, the Japanese readme, the licence, the
# third-party notices, the installer's licence page), the sums beside them, then, under
# Wine in a throw-away prefix, a silent install of each kind, for the current user and for
# all users (files, Start-menu shortcuts, uninstall entry in its hive), each followed by a
# silent uninstall after which nothing of it is left, updating over an earlier version of
# each kind and over the other kind, and a walk through the installer's pages by keyboard
# (scripts/windows-installer-pages.sh: pictures of every page in
# build/windows-installer-pages, every text shown whole, the buttons' gaps the same).
# Exits non-zero at the first check that fails.
# Usage: scripts/windows-package-tests.sh [PACKAGES_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
pass() { printf 'ok: %s\n' "$*"; }

scripts/deps.sh build ui package windows winpkg

if [ $# -ge 1 ]; then
    packages=$(realpath "$1")
else
    step "making the packages"
    start=$(date +%s)
    scripts/windows-package.sh >/dev/null
    packages=$here/build/windows-release/packages
    echo "made in $(($(date +%s) - start)) s"

    # The same release once more, later and from a copy of the source in another folder
    # (without git: the time of the source is handed on as SOURCE_DATE_EPOCH), from the
    # same Qt: every file of it the same byte for byte, or diffoscope says what differs.
    # The Debian package too, built here and from the copy.
    step "building the release again elsewhere, to compare"
    start=$(date +%s)
    # On the same file system as the first build: CPack counts the size of each folder
    # into the .deb's Installed-Size, and a folder's size is the file system's (4 KiB on
    # ext4, a few bytes on tmpfs), so that one field follows the kind of file system.
    mkdir -p "$here/build"
    again=$(mktemp -d "$here/build/rebuild.XXXXXX")
    trap 'rm -rf "$again"' EXIT
    copy=$again/source-copy
    mkdir "$copy"
    tar -C "$here" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
    epoch=$(cat "$packages/source_date_epoch.txt")
    SOURCE_DATE_EPOCH=$epoch "$copy/scripts/windows-package.sh" >/dev/null
    # The Debian package of SOURCE, built in BUILD, as BUILD/pelquin.deb.
    debian_package() {
        rm -rf "$2"
        { cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DPELQUIN_BUILD_TESTS=OFF &&
            cmake --build "$2" -j "$(nproc)" --target package; } >"$again/deb.log" 2>&1 ||
            { tail -n 30 "$again/deb.log" >&2; fail "the Debian package could not be built in $2"; }
        cp "$2"/pelquin_*.deb "$2/pelquin.deb"
    }
    export SOURCE_DATE_EPOCH=$epoch
    debian_package "$here" "$here/build/reproducible-deb"
    debian_package "$copy" "$copy/build/package"
    unset SOURCE_DATE_EPOCH
    name=pelquin-$(pelquin_identity "$packages/pelquin_identity.txt" PELQUIN_VERSION)-windows-x86_64
    windows_again=$copy/build/windows-release/packages
    differ=0
    while IFS='|' read -r first second; do
        if ! cmp -s "$first" "$second"; then
            differ=1
            say "$(basename "$first") differs between the two builds:"
            { diffoscope --text - "$first" "$second" || true; } | head -n 200
        fi
    done <<EOF
$packages/$name/pelquin.exe|$windows_again/$name/pelquin.exe
$packages/$name-setup.exe|$windows_again/$name-setup.exe
$packages/$name.zip|$windows_again/$name.zip
$packages/SHA256SUMS|$windows_again/SHA256SUMS
$here/build/reproducible-deb/pelquin.deb|$copy/build/package/pelquin.deb
EOF
    [ "$differ" = 0 ] || fail "two builds of the same source made different packages (above)"
    pass "built again in $again in $(($(date +%s) - start)) s: pelquin.exe, the installer, the zip, SHA256SUMS and the .deb the same byte for byte"
    rm -rf "$again" "$here/build/reproducible-deb"
    trap - EXIT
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
readme=お読みください.txt
[ -f "$installer" ] || fail "no installer $installer"
[ -f "$zip" ] || fail "no zip $zip"
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

work=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Text as the checks compare it: without Windows line ends.
plain() { tr -d '\r' <"$1"; }
# A 64-bit Windows GUI program as file(1) words it: "PE32+ executable (GUI) x86-64, for MS
# Windows" up to file 5.44 (Debian 12), "PE32+ executable for MS Windows 5.02 (GUI), x86-64"
# in file 5.46 (Debian 13).
windows_gui_program() { file -b "$1" | grep -Eq '^PE32\+ executable (for MS Windows[^(]* )?\(GUI\),? x86-64'; }
# 7-Zip's command: 7zz in Debian 12's 7zip, 7z in Debian 13's.
sevenzip=$(command -v 7zz || command -v 7z) || fail "no 7-Zip command (7zz or 7z) after installing 7zip"

step "the zip"
unzip -Z1 "$zip" | sort >"$work/zip.list"
printf '%s\n' "$name/" "$name/COPYING.txt" "$name/THIRD-PARTY-NOTICES.txt" "$name/pelquin.exe" \
    "$name/$readme" | sort >"$work/zip.expected"
diff -u "$work/zip.expected" "$work/zip.list" || fail "the zip holds other files than expected"
unzip -q "$zip" -d "$work/zip"
unpacked=$work/zip/$name
windows_gui_program "$unpacked/pelquin.exe" ||
    fail "pelquin.exe is not a 64-bit Windows GUI program: $(file -b "$unpacked/pelquin.exe")"
licence=LICENSES/GPL-3.0-or-later.txt
[ -f "$licence" ] || licence=/usr/share/common-licenses/GPL-3
cmp -s <(plain "$unpacked/COPYING.txt") "$licence" || fail "COPYING.txt is not the GPL text of $licence"
grep -q $'\r$' "$unpacked/COPYING.txt" || fail "COPYING.txt lacks Windows line ends"
# Explorer reads a name as UTF-8 only when the entry says so (bit 11), else in the ANSI
# code page.
python3 - "$zip" "$name/$readme" <<'PY' || fail "the zip does not mark $readme's name as UTF-8"
import sys, zipfile
sys.exit(0 if zipfile.ZipFile(sys.argv[1]).getinfo(sys.argv[2]).flag_bits & 0x800 else 1)
PY
pass "zip: pelquin.exe (PE32+ GUI), $readme, COPYING.txt (GPL-3.0), THIRD-PARTY-NOTICES.txt"

step "the readme"
text=$unpacked/$readme
[ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "$readme does not start with a UTF-8 byte order mark"
iconv -f UTF-8 -t UTF-8 "$text" >/dev/null || fail "$readme is not UTF-8"
[ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] && [ -z "$(tail -c 1 "$text" | tr -d '\n')" ] ||
    fail "$readme has lines without Windows line ends"
plain "$text" >"$work/readme.txt"
release_date=$(pelquin_identity "$identity" PELQUIN_RELEASE_DATE)
homepage=$(pelquin_identity "$identity" PELQUIN_HOMEPAGE)
# The exit code of a silent install refused for an installation of the other kind.
other_kind_exit=3
# What the readme must tell: the release, where to report problems, what Windows asks of
# an unsigned program from the web, how to check the sums, both kinds of install, and the
# change history.
while IFS='|' read -r what line; do
    grep -qF -- "$line" "$work/readme.txt" || fail "the readme lacks $what ('$line')"
done <<EOF
its title line|$title $version（$release_date 公開）
the homepage|$homepage
SmartScreen's warning|「WindowsによってPCが保護されました」
the way past it|［詳細情報］を押し、表示される［実行］を押す
letting the zip from the web run|「許可する」にチェックを入れて
the file list|■ ファイル構成
checking the sum|certutil -hashfile $name-setup.exe SHA256
both kinds of install|/CurrentUser（このユーザーのみ）または /AllUsers
how to update|■ 更新
updating in place|新しい版に置き換わります。
updating over the other kind|前と違う対象を選ぶと
the silent update's refusal|終了コード $other_kind_exit で
the disclaimer|■ 免責
no warranty|は無保証です。
the GPL's disclaimer of warranty|法律が許す範囲で「現状のまま」
the GPL's limitation of liability|開発者と配布者は責任を負いません。
the change history's entry|$version（$release_date）
EOF
! grep -q '@[A-Z_]*@' "$work/readme.txt" || fail "the readme has an unfilled placeholder"
# Digits in one width, half-width as Windows writes them, and lines that Notepad shows
# whole in a window of 72 columns, where a full-width character takes two.
python3 - "$work/readme.txt" <<'PY' || fail "the readme has full-width digits or lines wider than 72 columns (above)"
import sys, unicodedata
faults = []
for n, line in enumerate(open(sys.argv[1], encoding="utf-8-sig").read().splitlines(), 1):
    if any("０" <= c <= "９" for c in line):
        faults.append(f"{n}: full-width digits: {line}")
    if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line) > 72:
        faults.append(f"{n}: wider than 72 columns: {line}")
print("\n".join(faults), file=sys.stderr)
sys.exit(1 if faults else 0)
PY
pass "$readme: UTF-8 with BOM, CRLF, release $version of $release_date, SmartScreen, sums, files, updating, disclaimer, history, 72 columns"

step "the sums"
sed 's/^[0-9a-f]\{64\}  //' "$packages/SHA256SUMS" | sort >"$work/sums.list" ||
    fail "no SHA256SUMS beside the packages"
# Beside the two packages: the Debian source package of the Qt linked in, its .dsc and the
# files that lists.
qt_dsc=$(cd "$packages" && find . -maxdepth 1 -name 'qt6-base_*.dsc' -printf '%f\n')
[ "$(printf '%s' "$qt_dsc" | grep -c .)" = 1 ] || fail "not one Qt source package beside the packages"
{
    printf '%s\n' "$name-setup.exe" "$name.zip" "$qt_dsc"
    awk '/^Checksums-Sha256:/ { listed = 1; next } listed && /^ / { print $3; next } { listed = 0 }' \
        "$packages/$qt_dsc"
} | sort >"$work/sums.expected"
diff -u "$work/sums.expected" "$work/sums.list" ||
    fail "SHA256SUMS lists other files than the two packages and Qt's source package"
(cd "$packages" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the packages"
awk '/^Checksums-Sha256:/ { listed = 1; next } listed && /^ / { print $1 "  " $3; next } { listed = 0 }' \
    "$packages/$qt_dsc" | (cd "$packages" && sha256sum --quiet -c -) ||
    fail "Qt's source package $qt_dsc does not match its own sums"
pass "SHA256SUMS: the installer's, the zip's and Qt's source package's sums match"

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
Qt's source package|    $qt_dsc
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
# Every part of Qt's third-party code in the program (a heading underlined with ~) comes
# with the full text of its licence, or refers to the same text given above it, or says
# that it has none, being in the public domain.
without=$(awk '/^~+$/ && length($0) == length(previous) { if (part != "" && !text) print part
                                                            part = previous; text = 0; parts++ }
               /^-+$/ && length($0) == length(previous) { if (part != "" && !text) print part
                                                            part = "" }
               part != "" && /^Licence text[ :]/ { text = 1 }
               { previous = $0 }
               END { if (part != "" && !text) print part; print parts + 0 >"/dev/stderr" }' \
    "$notices" 2>"$work/parts.count")
[ -z "$without" ] || fail "the notices give no licence text for: ${without//$'\n'/, }"
[ "$(cat "$work/parts.count")" -gt 0 ] || fail "the notices list no third-party code inside Qt"
pass "notices: Qt under the LGPL-3.0, its bundled libraries, the MinGW-w64 and GCC runtime, the sources"
pass "notices: a licence text for each of the $(cat "$work/parts.count") parts of Qt's third-party code"

step "the installer's contents"
windows_gui_program "$installer" ||
    fail "the installer is not a 64-bit Windows program: $(file -b "$installer")"
"$sevenzip" x -y -o"$work/setup" "$installer" >/dev/null || fail "7-Zip cannot read the installer"
for f in pelquin.exe "$readme" COPYING.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$work/setup/$f" "$unpacked/$f" || fail "the installer's $f differs from the zip's"
done
pass "installer: PE32+, carrying the zip's four files"

step "Wine prefix in $WINEPREFIX"
drive_c=$WINEPREFIX/drive_c
# The Windows path that a Windows variable names.
win_folder() { wine_retry wine cmd /c echo "%$1%" | tr -d '\r'; }

# The prefix as files and registry keys, to compare before an install and after its
# uninstall. Left out: the temporary folders, where the uninstaller runs a copy of itself
# that Windows removes at the next start, and the time stamps of the keys. (Values are not
# compared: Wine rewrites some of its hardware values whenever a program starts; the
# uninstall entry's are checked above and its key below.) Left out too: the user's
# programs folder (the known folder UserProgramFiles) and the user's Uninstall key, which
# the first per-user install makes for every such program to share, and which stay, as
# on Windows. The wineserver writes the registry into its files when it exits, so the
# snapshot waits for that first.
snapshot() {
    wine_wait
    (cd "$drive_c" && find . -path './windows/temp' -prune -o -path './users/*/Temp' -prune \
        -o -print | grep -vx '\./users/[^/]*/AppData/Local/Programs' | sort) >"$1.files"
    cat "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg | sed -n 's/^\(\[[^]]*\]\).*/\1/p' |
        grep -vxF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]' | sort >"$1.keys"
}

step "the installer's licence page"
# A small Windows program starts the installer, reads the text of its licence page as the
# window shows it and ends it again.
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -municode -static \
    -o "$work/licence_page.exe" tests/windows_package/licence_page.cpp
wine_retry timeout 120 wine "$work/licence_page.exe" "$installer" >"$work/licence_page.txt" ||
    fail "the installer showed no licence page"
wine_wait
words() { tr -s '[:space:]' '\n' | grep .; }
cmp -s <(words <"$work/licence_page.txt") <(words <"$licence") ||
    fail "the licence page does not show the GPL text ($(wc -c <"$work/licence_page.txt") bytes shown)"
pass "licence page shows the GPL-3.0 text ($(words <"$work/licence_page.txt" | wc -l) words)"

# Each kind of install as the command line asks for it (none named: the current user's):
# where its files, its Start-menu folder and its uninstall entry go, and the hive where
# its entry must not be.
uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
while IFS='|' read -r kind options programs menu hive other_hive; do
    programs="$(win_folder "${programs%%\\*}")\\${programs#*\\}"
    menu="$(win_folder "${menu%%\\*}")\\${menu#*\\}"
    dir=$(winepath -u "$programs")
    links=$(winepath -u "$menu")
    key="$hive\\$uninstall_key"
    snapshot "$work/before"

    step "silent install: $kind ($options)"
    start=$(date +%s)
    # shellcheck disable=SC2086 # the options are words of their own
    wine_retry timeout 120 wine "$installer" $options || fail "the silent install failed"
    wine_wait
    echo "installed in $(($(date +%s) - start)) s"
    (cd "$dir" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort) >"$work/installed.list"
    printf '%s\n' COPYING.txt THIRD-PARTY-NOTICES.txt pelquin.exe "$readme" uninstall.exe |
        sort >"$work/installed.expected"
    diff -u "$work/installed.expected" "$work/installed.list" || fail "$programs holds other files than expected"
    for f in pelquin.exe "$readme"; do
        cmp -s "$dir/$f" "$unpacked/$f" || fail "the installed $f is not the packaged one"
    done
    [ ! -e "$drive_c/Program Files (x86)/$title" ] || fail "installed into the 32-bit Program Files"
    pass "files in $programs"

    (cd "$links" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort) >"$work/links.list"
    printf '%s\n' "$title.lnk" "${readme%.txt}.lnk" | sort >"$work/links.expected"
    diff -u "$work/links.expected" "$work/links.list" || fail "the Start-menu folder $menu holds other links"
    # The readme's link: Wine writes its ANSI path with "?" for the Japanese name (the
    # code page here is 1252), and its item list, which the shell follows, in full.
    { python3 tests/windows_package/shortcut.py "$links/$title.lnk"
      python3 tests/windows_package/shortcut.py "$links/${readme%.txt}.lnk" | grep -v '^target='
    } >"$work/shortcut.txt"
    cat "$work/shortcut.txt"
    printf '%s\n' "target=$programs\\pelquin.exe" "id_list=$programs\\pelquin.exe" 'arguments=' \
        "working_dir=$programs" "icon_location=$programs\\pelquin.exe" 'icon_index=0' \
        "id_list=$programs\\$readme" 'arguments=' "working_dir=$programs" 'icon_location=' \
        'icon_index=0' >"$work/shortcut.expected"
    diff -u "$work/shortcut.expected" "$work/shortcut.txt" || fail "the shortcuts point elsewhere"
    # The icon the program's link names is the program's own: pelquin.exe carries an icon group.
    "$sevenzip" l "$dir/pelquin.exe" | grep -q 'GROUP_ICON' || fail "pelquin.exe carries no icon for the shortcut"
    pass "Start-menu folder $menu: $title (with its icon) and $readme"

    wine_retry wine reg query "$key" /reg:64 | tr -d '\r' >"$work/entry.txt" || fail "no uninstall entry $key"
    cat "$work/entry.txt"
    value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$work/entry.txt"; }
    [ "$(value DisplayName)" = "$title" ] || fail "DisplayName is '$(value DisplayName)', not $title"
    [ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)', not $version"
    [ "$(value Publisher)" = "$publisher" ] || fail "Publisher is '$(value Publisher)', not $publisher"
    [ "$(value DisplayIcon)" = "$programs\\pelquin.exe,0" ] || fail "DisplayIcon is '$(value DisplayIcon)'"
    [ "$(value UninstallString)" = "\"$programs\\uninstall.exe\" /$kind" ] ||
        fail "UninstallString is '$(value UninstallString)'"
    [ "$(value QuietUninstallString)" = "\"$programs\\uninstall.exe\" /$kind /S" ] ||
        fail "QuietUninstallString is '$(value QuietUninstallString)'"
    for elsewhere in "$other_hive\\$uninstall_key" "$hive\\${uninstall_key/Software/Software\\WOW6432Node}"; do
        ! wine_retry wine reg query "$elsewhere" /reg:64 >/dev/null 2>&1 || fail "an uninstall entry is also in $elsewhere"
    done
    pass "uninstall entry in $hive (64-bit view) only"

    step "silent uninstall: $kind, as the entry's QuietUninstallString has it"
    start=$(date +%s)
    # The uninstaller copies itself to the temporary folder and runs from there, so that it
    # can remove itself: wine_wait waits for that copy too.
    wine_retry timeout 120 wine "$programs\\uninstall.exe" "/$kind" /S || fail "the silent uninstall failed"
    wine_wait
    echo "uninstalled in $(($(date +%s) - start)) s"
    [ ! -e "$dir" ] || fail "$programs is still there: $(ls -A "$dir")"
    [ ! -e "$links" ] || fail "the Start-menu folder is still there: $(ls -A "$links")"
    ! wine_retry wine reg query "$key" /reg:64 >/dev/null 2>&1 || fail "the uninstall entry is still there"
    snapshot "$work/after"
    diff -u "$work/before.files" "$work/after.files" || fail "files were left behind or removed"
    # Keys that Wine itself drops while it runs (network cards, for one) make removals noise;
    # what the uninstall must not do is leave a key behind.
    left=$(comm -13 "$work/before.keys" "$work/after.keys")
    [ -z "$left" ] || fail "registry keys were left behind: $left"
    pass "nothing left: files and registry keys as before the install"
done <<EOF
CurrentUser|/S|LOCALAPPDATA\Programs\\$title|APPDATA\Microsoft\Windows\Start Menu\Programs\\$title|HKCU|HKLM
CurrentUser|/S /CurrentUser|LOCALAPPDATA\Programs\\$title|APPDATA\Microsoft\Windows\Start Menu\Programs\\$title|HKCU|HKLM
AllUsers|/S /AllUsers|ProgramW6432\\$title|ProgramData\Microsoft\Windows\Start Menu\Programs\\$title|HKLM|HKCU
EOF

# Updating, with the same installer made under an earlier version number from the same
# files: over an installation of the same kind (put into a folder of its own, so that what
# is left of it shows), one installation of this version is left; over one of the other
# kind, a silent install exits with its own code and writes nothing.
step "updating over an earlier version"
earlier=0.0.1
[ "$(printf '%s\n' "$version" "$earlier" | sort -V | head -n 1)" = "$earlier" ] && [ "$version" != "$earlier" ] ||
    fail "version $version is not later than $earlier, the earlier version the update is tried from"
earlier_installer=$work/pelquin-$earlier-setup.exe
(cd "$packages" && LC_ALL=C.UTF-8 makensis -V1 -INPUTCHARSET UTF8 -DVERSION="$earlier" \
    -DOUTFILE="$earlier_installer" pelquin.nsi) || fail "the installer could not be made as version $earlier"
# The value NAME of the uninstall entry in HIVE, or nothing.
entry_value() {
    wine_retry wine reg query "$1\\$uninstall_key" /v "$2" /reg:64 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# "VERSION in FOLDER" of the installation whose entry is in HIVE, or nothing.
installed() {
    local installed_version location
    installed_version=$(entry_value "$1" DisplayVersion)
    location=$(entry_value "$1" InstallLocation)
    [ -z "$installed_version$location" ] || printf '%s in %s\n' "$installed_version" "$location"
}
listing() { (cd "$(winepath -u "$1")" && find . -mindepth 1 -printf '%P\n' | sort); }
current_user_dir="$(win_folder LOCALAPPDATA)\\Programs\\$title"
all_users_dir="$(win_folder ProgramW6432)\\$title"
earlier_dir='C:\pelquin-earlier'
snapshot "$work/before"
while IFS='|' read -r kind hive dir menu; do
    menu="$(win_folder "${menu%%\\*}")\\${menu#*\\}"
    wine_retry timeout 120 wine "$earlier_installer" /S "/$kind" "/D=$earlier_dir" || fail "$earlier did not install"
    wine_wait
    [ "$(installed "$hive")" = "$earlier in $earlier_dir" ] || fail "$earlier is not installed: $(installed "$hive")"
    wine_retry timeout 120 wine "$installer" /S "/$kind" || fail "the update over $earlier failed"
    wine_wait
    [ "$(installed "$hive")" = "$version in $dir" ] || fail "after the update, the entry says: $(installed "$hive")"
    [ ! -e "$(winepath -u "$earlier_dir")" ] || fail "$earlier's folder is still there: $(listing "$earlier_dir")"
    listing "$dir" >"$work/installed.list"
    diff -u "$work/installed.expected" "$work/installed.list" || fail "$dir holds other files after the update"
    listing "$menu" >"$work/links.list"
    diff -u "$work/links.expected" "$work/links.list" || fail "the Start-menu folder holds other links after the update"
    python3 tests/windows_package/shortcut.py "$(winepath -u "$menu")/$title.lnk" |
        grep -qxF "target=$dir\\pelquin.exe" || fail "the Start-menu link does not start the updated program"
    wine_retry timeout 120 wine "$dir\\uninstall.exe" "/$kind" /S || fail "the updated program did not uninstall"
    wine_wait
    pass "$kind: $version over $earlier in another folder: one entry, one Start-menu folder, $earlier's folder gone"
done <<EOF
CurrentUser|HKCU|$current_user_dir|APPDATA\Microsoft\Windows\Start Menu\Programs\\$title
AllUsers|HKLM|$all_users_dir|ProgramData\Microsoft\Windows\Start Menu\Programs\\$title
EOF
snapshot "$work/after"
diff -u "$work/before.files" "$work/after.files" || fail "the updates left files behind or removed some"
# KIND installed, then this version silently for OTHER (none named: the default, the
# current user's).
while IFS='|' read -r kind hive other other_hive other_dir; do
    wine_retry timeout 120 wine "$earlier_installer" /S "/$kind" || fail "$earlier did not install"
    wine_wait
    there=$(installed "$hive")
    [ -n "$there" ] || fail "$earlier is not installed for $kind"
    snapshot "$work/earlier"
    status=0
    # shellcheck disable=SC2086 # no option when none is named
    wine_retry timeout 120 wine "$installer" /S ${other:+"/$other"} || status=$?
    wine_wait
    [ "$status" = "$other_kind_exit" ] ||
        fail "a silent install for ${other:-the default kind} over $kind's $earlier exited with $status, not $other_kind_exit"
    snapshot "$work/refused"
    diff -u "$work/earlier.files" "$work/refused.files" || fail "the refused install changed files"
    [ -z "$(installed "$other_hive")" ] || fail "the refused install made an entry in $other_hive"
    [ "$(installed "$hive")" = "$there" ] || fail "the refused install changed $kind's entry: $(installed "$hive")"
    [ ! -e "$(winepath -u "$other_dir")" ] || fail "the refused install made $other_dir"
    wine_retry timeout 120 wine "${there#* in }\\uninstall.exe" "/$kind" /S || fail "$earlier did not uninstall"
    wine_wait
    pass "over $kind's $earlier, a silent install for ${other:-the default kind} exits with $other_kind_exit, writing nothing"
done <<EOF
CurrentUser|HKCU|AllUsers|HKLM|$all_users_dir
AllUsers|HKLM|CurrentUser|HKCU|$current_user_dir
AllUsers|HKLM||HKCU|$current_user_dir
EOF
snapshot "$work/after"
diff -u "$work/before.files" "$work/after.files" || fail "the refused installs left files behind or removed some"

step "the installer's pages, by keyboard"
pages=$here/build/windows-installer-pages
rm -rf "$pages"
scripts/windows-installer-pages.sh "$installer" "$pages" || fail "the walk through the installer's pages failed"
pass "every page shown, Pelquin started from the finish page, uninstalled: pictures in $pages"

step "Windows packages: all checks passed"
