#!/usr/bin/env bash
# Each group's list (pkgs_GROUP) is read by its name, as ${!var}.
# shellcheck disable=SC2034

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a build needs and that are missing.
# Usage: scripts/deps.sh GROUP...   groups: build ui package test scripts windows winqt winpkg
# Uses sudo when not run as root. Installs nothing that is already there.
set -euo pipefail
# shellcheck source=scripts/lib.sh
. "$(dirname "$0")/lib.sh"

pkgs_build="g++ cmake make pkg-config libxcb1-dev"
pkgs_ui="qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic libfontconfig-dev"
pkgs_package="dpkg-dev file"
pkgs_test="clang-format-19 shellcheck libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang libclang-rt-dev locales desktop-file-utils appstream dpkg-dev file xdotool imagemagick x11-utils reuse python3-debian lintian man-db openbox metacity xclip python3 ninja-build"
# The scripts' own tests (tests/scripts, scripts/test.sh scripts).
pkgs_scripts="bats bats-assert bats-support bats-file procps"
# The look tests' desktop themes: Qt's GTK 3 theme, and KDE's Qt 6 theme with its Breeze
# style, which Debian packages for Qt 6 from Debian 13 on (Debian 12's are for Qt 5).
pkgs_test="$pkgs_test qt6-gtk-platformtheme"
[ "$(. /etc/os-release && echo "${VERSION_ID:-}")" = 12 ] || pkgs_test="$pkgs_test plasma-integration kde-style-breeze"
# The program on Wayland (headless sway, natively and through Xwayland; mutter through
# Xwayland) and without a Japanese font (a font configuration of DejaVu alone).
pkgs_test="$pkgs_test sway grim wtype xwayland qt6-wayland x11-xserver-utils mutter dbus-daemon fontconfig fonts-dejavu-core"
# What a screen reader hears: the accessibility bus, Orca and its speech server, AT-SPI from Python.
pkgs_test="$pkgs_test at-spi2-core dbus-daemon dbus-bin orca speech-dispatcher python3-gi gir1.2-atspi-2.0"
# The Wine prefix stands IPAPGothic in for the Japanese system fonts (scripts/wine-session.sh).
pkgs_windows="g++-mingw-w64-x86-64-posix wine wine64 fonts-wine fonts-ipafont-gothic icoutils"
# Qt for Windows is built from Debian's source package with the host's Qt tools.
pkgs_winqt="dpkg-dev ninja-build perl python3 qt6-base-dev"
# The Windows installer and zip, and their checks (7-Zip reads the installer's contents).
pkgs_winpkg="nsis python3 7zip unzip file xvfb xauth"
# diffoscope shows where two builds of the release differ.
pkgs_winpkg="$pkgs_winpkg diffoscope"

wanted=""
for group in "$@"; do
    var="pkgs_${group}"
    [ -n "${!var+x}" ] || { say "unknown group '$group'"; exit 2; }
    wanted="$wanted ${!var}"
done

missing=""
for p in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
apt_get update -qq
# shellcheck disable=SC2086 # one word per package
apt_get install -y -qq --no-install-recommends $missing
