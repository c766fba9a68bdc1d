#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Walks through Pelquin's installer as a user does, under Wine with a Japanese locale,
# pressing Enter on every page (the default kind, このユーザーのみ, and the default folder),
# lets its finish page start Pelquin, then walks through the uninstaller the same way.
# Saves a picture of every page in OUT_DIR (01-welcome.png ...) and fails when a window
# does not appear: the installer's, Pelquin's after the finish page, the uninstaller's.
# Measures every page too (tests/windows_package/page_layout.cpp, in OUT_DIR/layout.txt)
# and fails, after the walk, when a page has a text that its label cannot show whole, or
# when the uninstaller's buttons stand at other gaps than the installer's.
# Usage: scripts/windows-installer-pages.sh SETUP.exe OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib.sh
. "$here/lib.sh"
[ $# -eq 2 ] && [ -f "$1" ] || { echo "usage: $0 SETUP.exe OUT_DIR" >&2; exit 2; }
installer=$(realpath "$1")
[ -n "${PELQUIN_WINE_SESSION:-}" ] || exec "$here/wine-session.sh" "$0" "$@"
mkdir -p "$2"
out=$(realpath "$2")
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
pelquin_failure_shot=$out/failure.png

# The labels' font: the one of NSIS's Japanese language file.
nlf="/usr/share/nsis/Contrib/Language files/Japanese.nlf"
face=$(sed -n '/^# Font and size/{n;p;}' "$nlf" | tr -d '\r')
points=$(sed -n '/^# Font and size/{n;n;p;}' "$nlf" | tr -d '\r')
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -municode -static \
    -o "$out/page_layout.exe" "$here/../tests/windows_package/page_layout.cpp" -lgdi32
: >"$out/layout.txt"
cut=0
# Measures the page of the window whose title holds $1, saved as $2.
measure() {
    local status=0
    wine "$out/page_layout.exe" "$1" "$face" "$points" >"$out/page.txt" 2>/dev/null || status=$?
    sed "s/^/$2: /" "$out/page.txt" | tr -d '\r' | tee -a "$out/layout.txt"
    case $status in
        0) ;;
        1) cut=1 ;;
        *) fail "no window '$1' to measure for $2" ;;
    esac
}

# The one visible window whose title matches, within 60 s. (A single xdotool search
# aborts when a window closes while it looks, as the installer's does at the end.)
window() { wait_for_window "$1" 60 || fail "no window '$1'"; }
# A page has settled when two pictures of it a moment apart are the same.
shoot() {
    local previous="" now
    for _ in $(seq 20); do
        sleep 0.5
        now=$(import -window "$1" png:- | tee "$out/$2.png" | md5sum)
        [ "$now" = "$previous" ] && { say "$2.png"; return; }
        previous=$now
    done
    say "$2.png (still changing)"
}
# Enter on the page's default button; the last page's closes the window.
next_page() { xdotool key --window "$1" Return; }

wine "$installer" &
setup=$(window 'Pelquin .* セットアップ')
for page in 01-welcome 02-licence 03-kind 04-folder; do
    shoot "$setup" "$page"
    measure セットアップ "$page"
    next_page "$setup"
done
sleep 2
shoot "$setup" 05-installed
measure セットアップ 05-installed
next_page "$setup"
shoot "$setup" 06-finish
measure セットアップ 06-finish
press_to_close "$setup" Return
wait
main=$(window '^Pelquin$')
shoot "$main" 07-started
timeout 30 wine taskkill /IM pelquin.exe >/dev/null 2>&1 || true
wine_wait

uninstaller=$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')\\Programs\\Pelquin\\uninstall.exe
wine "$uninstaller" /CurrentUser &
remove=$(window 'Pelquin .* アンインストール')
shoot "$remove" 08-uninstall-confirm
measure アンインストール 08-uninstall-confirm
next_page "$remove"
sleep 2
shoot "$remove" 09-uninstall-done
measure アンインストール 09-uninstall-done
press_to_close "$remove" Return
wait
wine_wait
say "pages in $out"

[ "$cut" = 0 ] || fail "texts that their labels cannot show whole (above, and in $out/layout.txt)"
# The gaps between Next and Cancel, and between Back and Next where Back shows: the same on
# every page, the uninstaller's as the installer's.
gaps() { sed -n "s/^\($1\): gaps //p" "$out/layout.txt"; }
next_cancel=$(gaps '.*' | cut -d' ' -f2 | sort -u)
back_next=$(gaps '.*' | cut -d' ' -f1 | grep -vx -- - | sort -u)
[ "$(wc -l <<<"$next_cancel")" = 1 ] && [ "$(wc -l <<<"$back_next")" = 1 ] && [ "$next_cancel" -gt 0 ] ||
    fail "the buttons stand at other gaps on some pages: $(gaps '.*' | sort | uniq -c | tr -s ' \n' ' ')"
say "labels show their texts whole; buttons at gaps of $back_next px (Back, Next) and $next_cancel px (Next, Cancel)"
