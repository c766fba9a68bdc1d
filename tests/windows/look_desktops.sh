#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the look tests once per Windows desktop, on Qt's windows platform, in the Wine
# prefix that scripts/wine-session.sh made for this script alone (its settings would
# disturb the other tests): Windows 10 and Windows 11 reported, each in light and in
# dark mode, and a dark high-contrast colour scheme. Each run is told what that desktop
# gives the program before it sets its own look, and checks it got it.
# Usage: scripts/wine-session.sh tests/windows/look_desktops.sh LOOK_TESTS_EXE QT_VERSION
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 LOOK_TESTS_EXE QT_VERSION" >&2; exit 2; }
# shellcheck source=scripts/lib.sh
. "$(dirname "$0")/../../scripts/lib.sh"
[ -n "${WINEPREFIX:-}" ] || { echo "$0: run under scripts/wine-session.sh" >&2; exit 2; }
exe=$1
qt_version=$2
qt_minor=${qt_version#6.}
qt_minor=${qt_minor%%.*}

set_value() { # KEY NAME TYPE DATA
    timeout 60 wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 ||
        { echo "$0: cannot set $1\\$2" >&2; exit 1; }
}

# Wine 8 reports Windows 7 unless told otherwise; the build number tells Qt which of
# Windows 10 and 11 it runs on.
windows() { # 10 | 11
    local build=19045
    [ "$1" = 11 ] && build=22631
    reported=$1
    timeout 60 wine winecfg -v win10 >/dev/null 2>&1 || { echo "$0: winecfg failed" >&2; exit 1; }
    set_value 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' CurrentBuild REG_SZ "$build"
    set_value 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' CurrentBuildNumber REG_SZ "$build"
}

mode() { # light | dark
    local light=1
    [ "$1" = dark ] && light=0
    local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    set_value "$key" AppsUseLightTheme REG_DWORD "$light"
    set_value "$key" SystemUsesLightTheme REG_DWORD "$light"
}

# Windows 10's High Contrast Black. Under Wine this is a colour scheme only: the
# system's high-contrast flag stays off.
high_contrast_colours() {
    local key='HKCU\Control Panel\Colors' pair
    for pair in Window=0,0,0 WindowText=255,255,255 ButtonFace=0,0,0 ButtonText=255,255,255 \
        Hilight=26,235,255 HilightText=0,0,0 GrayText=63,242,63 InfoWindow=0,0,0 \
        InfoText=255,255,255 Menu=0,0,0 MenuText=255,255,255 MenuBar=0,0,0 \
        ButtonShadow=128,128,128 ButtonDkShadow=255,255,255 ButtonLight=255,255,255 \
        ButtonHilight=255,255,255 WindowFrame=255,255,255 Scrollbar=0,0,0; do
        set_value "$key" "${pair%%=*}" REG_SZ "$(echo "${pair#*=}" | tr , ' ')"
    done
}

failed=""
run() { # NAME VARIABLE=VALUE...
    local name=$1
    shift
    wine_wait
    say "look tests: $name"
    if ! env WINEQT_QPA_PLATFORM=windows PELQUIN_DESKTOP_WINDOWS="$reported" "$@" \
        timeout 120 wine "$exe"; then
        failed="$failed $name"
    fi
}

# What Qt itself would have done there: Qt 6.8 puts its windows11 style first on
# Windows 11 and follows dark mode (Qt 6.5 on); Qt 6.4 has neither.
win11_style=windowsvista
dark_scheme=""
if [ "$qt_minor" -ge 7 ]; then
    win11_style=windows11
fi
if [ "$qt_minor" -ge 5 ]; then
    dark_scheme=PELQUIN_DESKTOP_COLOUR_SCHEME=dark
fi

windows 10
mode light
run "Windows 10, light" PELQUIN_DESKTOP_STYLE=windowsvista PELQUIN_DESKTOP_COLOURS=light
mode dark
run "Windows 10, dark" PELQUIN_DESKTOP_STYLE=windowsvista $dark_scheme
windows 11
mode light
run "Windows 11, light" PELQUIN_DESKTOP_STYLE=$win11_style PELQUIN_DESKTOP_COLOURS=light
mode dark
run "Windows 11, dark" PELQUIN_DESKTOP_STYLE=$win11_style $dark_scheme
windows 10
mode light
high_contrast_colours
run "Windows 10, High Contrast Black colours" PELQUIN_DESKTOP_COLOURS=dark
wine_wait
if [ -n "$failed" ]; then
    echo "look tests failed on:$failed" >&2
    exit 1
fi
say "look tests passed on every Windows desktop"
