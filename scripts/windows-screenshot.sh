#!/usr/bin/env bash
# Makes docs/windows-screenshot.png and docs/windows-screenshot-version.png: starts the
# Windows pelquin.exe under Wine on an Xvfb display, in a Wine desktop (Wine then draws
# the title bars, as Windows would, from the styles the program asks for) and a throw-away
# Wine prefix under a Japanese locale, fills every panel from the keyboard as a user would,
# opens the version window from the menu with the keyboard (Alt, Right, Return) and
# photographs both windows with their frames.
# Usage: scripts/windows-screenshot.sh [PELQUIN_EXE]
#   Without an argument it makes the packages (scripts/windows-package.sh) and takes theirs.
set -euo pipefail
cd "$(dirname "$0")/.."
main_out=docs/windows-screenshot.png
version_out=docs/windows-screenshot-version.png

if [ -z "${PELQUIN_SCREENSHOT_DISPLAY:-}" ]; then
    scripts/deps.sh build windows winpkg test
    if [ $# -ge 1 ]; then
        exe=$(realpath "$1")
        [ -f "$exe" ] || { echo "windows-screenshot: $1 is not a file" >&2; exit 2; }
    else
        scripts/windows-package.sh >/dev/null
        exe=$(ls "$PWD"/build/windows-release/packages/pelquin-*-windows-x86_64/pelquin.exe)
    fi
    # Wine's own texts (the title bars) are Japanese only under a Japanese locale.
    if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
    fi
    PELQUIN_SCREENSHOT_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$exe"
fi

exe=$1
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-wine.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
timeout 300 wineboot -i >/dev/null 2>&1
# Wine draws the caption buttons with its Marlett font, which this Wine finds only in the
# prefix's own font folder (else the buttons show the letters 0, 1 and r).
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

wine explorer /desktop=Pelquin,1000x720 "$exe" >/dev/null 2>&1 &
main=$(timeout 60 xdotool search --sync --name '^Pelquin$' | head -n 1)
desktop=$(xdotool search --name '^Pelquin - Wine desktop$' | head -n 1)
[ -n "$main" ] && [ -n "$desktop" ] || { echo "windows-screenshot: no Pelquin window" >&2; exit 1; }
sleep 2
xdotool windowfocus --sync "$desktop"

press() { xdotool key --clearmodifiers --delay 60 "$@"; }
# Lists start with nothing selected: Down selects the first item, so item n
# (0-based) is n + 1 presses away.
pick() {
    local n=$1 keys=()
    for ((k = 0; k <= n; k++)); do keys+=(Down); done
    press "${keys[@]}"
}
next() {
    local keys=()
    for ((k = 0; k < ${1:-1}; k++)); do keys+=(Tab); done
    press "${keys[@]}"
}

# The same markings as docs/screenshot.png.
# 4-band: yellow 4, violet 7, red 2, tolerance gold -> 4.7KΩ, J±５％.
pick 4; next; pick 7; next; pick 2; next
pick 0; next 2                      # tolerance list, then past the rank list
press space; next 4                 # calculate resistance; on past 4-band boxes
# 5-band: brown 1, black 0, black 0, red 2, tolerance brown -> 10KΩ, F±１％.
pick 1; next; pick 0; next; pick 0; next; pick 2; next
pick 3; next
press space; next 3
# 3-character chip: 4 R 7 -> 4.7Ω.
pick 4; next; pick 10; next; pick 7; next
press space; next 2
# 4-character chip: 1 0 0 2 -> 10KΩ.
pick 1; next; pick 0; next; pick 0; next; pick 2; next
press space
sleep 1
mkdir -p docs
import -window "$main" "png:$main_out"
echo "wrote $main_out ($(identify -format '%wx%h' "$main_out"))"

# The menu from the keyboard: Alt reaches 終了, Right moves to バージョン.
press alt; sleep 0.5; press Right; sleep 0.3; press Return
# Its title starts with the program's name, as the desktop's does.
version=""
for _ in $(seq 60); do
    for id in $(xdotool search --name '^Pelquin.' 2>/dev/null); do
        [ "$id" = "$desktop" ] || version=$id
    done
    [ -z "$version" ] || break
    sleep 0.5
done
[ -n "$version" ] || { echo "windows-screenshot: no version window" >&2; exit 1; }
sleep 2
import -window "$version" "png:$version_out"
echo "wrote $version_out ($(identify -format '%wx%h' "$version_out"))"
