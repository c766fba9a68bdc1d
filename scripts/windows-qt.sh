#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for 64-bit Windows (static qtbase, MinGW-w64) from Debian's own qt6-base
# source package, of the same version as the host's Qt, and keeps it in a cache outside
# the source tree. The cache entry is keyed by what it is made from: the source package
# version, the configure options, the toolchain file, the cross compiler's version and
# the attribution step. A complete entry is reused; a missing or incomplete one is made,
# going on from the work folder that a failed build left (see below).
#
# Usage: scripts/windows-qt.sh            build when missing, then print the Qt prefix
#        scripts/windows-qt.sh --print    print the prefix of a complete entry, or fail
#
# The cache lives in $PELQUIN_CACHE (default /var/cache/pelquin; it must be writable,
# or creatable with sudo). The source comes from the package mirror this machine's apt
# is configured with; apt checks it against the signed archive index.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"

mode=build
case "${1-}" in
    "") ;;
    --print) mode=print ;;
    *) fail "unknown argument '$1' (use --print or nothing)" ;;
esac

if [ "$mode" = build ]; then
    "$root/scripts/deps.sh" build windows winqt >&2
fi

# The host tools (moc, rcc, uic) come from the host's Qt, so both must be the same
# version: the source package is chosen by the host's qt6-base-dev.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    fail "qt6-base-dev is not installed"
qt_version=${qt_deb_version%%+*}
qt_version=${qt_version%%-*}
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null) ||
    fail "x86_64-w64-mingw32-g++-posix is not installed"
toolchain="$root/cmake/toolchain-mingw-w64-base.cmake"
attributions="$root/scripts/windows-qt-attributions.py"

# Everything the program does not use is left out; the image libraries, the font
# engine and the regular expressions are Qt's bundled copies, so the result needs
# nothing of the build machine.
configure_options=(
    -xplatform win32-g++ -qt-host-path /usr
    -static -static-runtime -release
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-dbus -no-opengl -no-icu -no-fontconfig
    -no-feature-tabletevent -no-feature-vulkan -no-feature-openssl
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

build_text=$(
    printf 'qt6-base %s\n' "$qt_deb_version"
    printf 'mingw-w64 g++ %s\n' "$gcc_version"
    printf '%s\n' "${configure_options[@]}"
    # What the toolchain file does, not how it is commented.
    grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$toolchain"
)
key_text=$(
    printf '%s\n' "$build_text"
    printf 'attributions %s\n' "$(sha256sum <"$attributions" | cut -c1-16)"
)
# The folder is named by what the compiled Qt depends on; the attribution step that
# follows the build is part of the key all the same: an entry is complete when its
# cache-key.txt holds the whole text.
key=$(printf '%s' "$build_text" | sha256sum | cut -c1-16)

cache=${PELQUIN_CACHE:-/var/cache/pelquin}
entries="$cache/qt-windows"
prefix="$entries/qt-$qt_version-$key"

complete() {
    [ -f "$prefix/.complete" ] &&
        [ "$(cat "$prefix/cache-key.txt" 2>/dev/null)" = "$key_text" ]
}
if complete; then
    printf '%s\n' "$prefix"
    exit 0
fi
[ "$mode" = print ] && fail "no complete Qt for Windows at $prefix (run scripts/windows-qt.sh)"

if ! mkdir -p "$entries" 2>/dev/null || [ ! -w "$entries" ]; then
    as_root mkdir -p "$entries"
    as_root chown "$(id -u):$(id -g)" "$cache" "$entries"
fi

# One build at a time; a second caller waits, up to an hour, and then finds the entry made.
exec 9>"$entries/.lock"
if ! flock -n 9; then
    say "another build of Qt for Windows holds $entries/.lock: waiting up to an hour for it"
    flock -w 3600 9 || fail "$entries/.lock is still held after an hour"
fi
if complete; then
    printf '%s\n' "$prefix"
    exit 0
fi

# The work folder belongs to what the build is made from. It goes when the entry is
# complete; after a failure it stays, with its logs, and the next run goes on from the
# last step that succeeded: the unpacked source, the configured tree and the Ninja build
# are each reused, also when only the attribution step has changed since.
work=$entries/.work-$qt_version-$key
kept() {
    local rc=$?
    [ "$rc" -eq 0 ] || say "kept $work for a retry (logs: $work/*.log); remove it to start afresh"
}
trap kept EXIT
mkdir -p "$work"
rm -rf "$prefix"

say "building Qt $qt_version for Windows into $prefix (key $key)"
start=$(date +%s)

# A private apt configuration with source entries for the suites and mirrors this
# machine already uses: the system's own configuration is left as it is.
codename=$(. /etc/os-release && printf '%s' "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
: >"$work/apt/sources.list"
# Every binary source of this release is offered again as a source one, with its options
# (the key that signs it).
apt_sources | awk -F '\t' -v codename="$codename" '$3 == codename || index($3, codename "-") == 1 {
        print "deb-src", ($1 == "" ? "" : "[" $1 "] ") $2, $3, $4 }' >"$work/apt/sources.list"
grep -q . "$work/apt/sources.list" || fail "found no apt source for '$codename' in /etc/apt"

apt_private=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)"
)
if [ -f "$work/.unpacked" ]; then
    say "the qt6-base $qt_deb_version source is unpacked already"
else
    say "fetching the qt6-base $qt_deb_version source package"
    find "$work" -maxdepth 1 -name 'qt6-base*' -exec rm -rf {} +
    apt-get -qq "${apt_private[@]}" update >&2 || fail "apt-get update of the source index failed"
    # apt compares every downloaded file with the hashes of the signed archive index and
    # refuses a mismatch; dpkg-source then checks the tarballs against the .dsc and
    # applies Debian's patches.
    (cd "$work" && apt-get -qq "${apt_private[@]}" source "qt6-base=$qt_deb_version" >&2) ||
        fail "apt-get source qt6-base=$qt_deb_version failed"
fi
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
[ -n "$src" ] && [ -x "$src/configure" ] || fail "the unpacked source has no configure script"
# dpkg-source applies Debian's patches while unpacking: every one in the series must be
# in place.
series=$(grep -cv '^[[:space:]]*\(#\|$\)' "$src/debian/patches/series" 2>/dev/null || true)
applied=$(grep -c . "$src/.pc/applied-patches" 2>/dev/null || true)
[ "${series:-0}" = "${applied:-0}" ] ||
    fail "only ${applied:-0} of ${series:-0} Debian patches were applied"
say "Debian patches applied: ${applied:-0}"
touch "$work/.unpacked"

if [ -f "$work/.configured" ]; then
    say "configured already"
else
    rm -rf "$work/build"
    mkdir -p "$work/build"
    say "configuring"
    (cd "$work/build" && "$src/configure" -prefix "$prefix" "${configure_options[@]}" -- \
        -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; fail "configure failed (log above)"; }
    touch "$work/.configured"
fi
# Ninja goes on from what an earlier, failed run left built.
say "building"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; fail "the Qt build failed (log above)"; }
rm -rf "$work/stage"
DESTDIR="$work/stage" cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log" >&2; fail "installing the Qt build failed"; }
staged="$work/stage$prefix"

for f in lib/cmake/Qt6/qt.toolchain.cmake lib/libQt6Widgets.a lib/libQt6Test.a \
    plugins/platforms/libqwindows.a plugins/platforms/libqoffscreen.a; do
    [ -e "$staged/$f" ] || fail "the Qt build has no $f"
done
cp "$work/build/config.summary" "$staged/config.summary" 2>/dev/null || true
# What third-party code each library file contains, with the attribution and licence
# files of the source, the Debian release it came from and the source package itself, for
# the notices and the source that a program linked against it ships.
say "recording the third-party code in each library file"
python3 "$attributions" "$src" "$work/build" "$staged" "$staged/attribution" \
    "qt6-base $qt_deb_version" "${configure_options[@]}" || fail "recording the attributions failed"
printf '%s\n' "$key_text" >"$staged/cache-key.txt"

mv "$staged" "$prefix"
date -u +%FT%TZ >"$prefix/.complete"
rm -rf "$work"
say "done in $(($(date +%s) - start)) s"
printf '%s\n' "$prefix"
