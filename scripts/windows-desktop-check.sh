#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives pelquin.exe under Wine as a Japanese Windows user would, on Qt's windows platform:
# fills every panel from the keyboard alone (Tab to a list, Down to walk its items, Space
# on a calculate button), reads each answer box back through the clipboard (Ctrl+A,
# Ctrl+C), opens the version window from the menu by keyboard (Alt, Right, Enter), closes
# it with a click on OK and ends the program with one click on 終了. Saves screenshots of
# both windows on the way. Exits non-zero at the first step that does not behave.
#
# Usage: scripts/windows-desktop-check.sh PELQUIN_EXE OUT_DIR
#   Outside a Wine session it starts one (scripts/wine-session.sh). Writes to OUT_DIR:
#   main.png (the main window with its answers), version.png (the version window),
#   desktop.png (both, as they sit on the screen) and pelquin.log (Qt's window log).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PELQUIN_EXE OUT_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib.sh
. "$here/lib.sh"
[ -f "$1" ] || { say "$1 is not a file"; exit 2; }
exe=$(realpath "$1")
[ -n "${PELQUIN_WINE_SESSION:-}" ] || exec "$here/wine-session.sh" "$0" "$@"
for tool in xdotool xclip import; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
out=$2
mkdir -p "$out"
out=$(realpath "$out")
log=$out/pelquin.log
pelquin_failure_shot=$out/failure.png

# Wine's own texts (title bars, its dialogs) and the ANSI code page follow the locale.
start_pelquin_exe "$exe" "$log" || fail "no main window within 30 s"
main=$pelquin_main

# The client area's top-left corner on the screen, from Qt's log of the window's creation.
origin_of() { client_origin "$log" "$1" || fail "Qt's log has no geometry of $1"; }
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

. "$here/keyboard-picks.sh"
# The answer box NAME, tabbed on to and copied as the user would copy it. The clipboard holds a
# marker first, so that a copy that does not happen is not read as the earlier answer.
expect_answer() {
    local name=$1 wanted=$2 got=""
    tab_to "$name"
    printf 'nothing copied' | xclip -selection clipboard
    press ctrl+a ctrl+c
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.2
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$wanted" ] && break
    done
    [ "$got" = "$wanted" ] || fail "$name shows '$got', not '$wanted'"
    press End # the selection goes, the text stays
    say "$name: $got"
}

# 4-band: yellow 4, violet 7, red 2, tolerance gold -> 4.7KΩ, J±５％.
choose AR_OM_0 "黄 4"; choose AR_OM_1 "紫 7"; choose AR_OM_2 "赤 2"; choose AR_RANK2 金
push AR_SUM
expect_answer ANS_AR "4.7KΩ"
expect_answer ANS_AR_RK "J±５％"
# 5-band: brown 1, black 0, black 0, red 2, tolerance brown -> 10KΩ, F±１％.
choose AR5_OM_0 "茶 1"; choose AR5_OM_1 "黒 0"; choose AR5_OM_2 "黒 0"; choose AR5_OM_3 "赤 2"
choose AR5_RANK2 茶
push AR5_SUM
expect_answer ANS_AR5 "10KΩ"
expect_answer ANS_AR5_RK "F±１％"
# 3-character chip: 4 R 7 -> 4.7Ω.
choose CR_OM_0 4; choose CR_OM_1 R; choose CR_OM_2 7
push CR_SUM
expect_answer ANS_CR "4.7Ω"
# 4-character chip: 1 0 0 2 -> 10KΩ.
choose CR4_OM_0 1; choose CR4_OM_1 0; choose CR4_OM_2 0; choose CR4_OM_3 2
push CR4_SUM
expect_answer ANS_CR4 "10KΩ"
sleep 0.3
import -window "$main" "png:$out/main.png"

# The menu by keyboard: Alt enters the menu bar at 終了, Right moves to バージョン.
press alt
sleep 0.3
press Right Return
version_title="Pelquinのﾊﾞｰｼﾞｮﾝ情報"
version=$(wait_for_window "^${version_title}\$" 10 "$pelquin_pid") ||
    fail "no version window named $version_title within 10 s"
say "version window: $(xdotool getwindowname "$version")"
sleep 0.5
import -window "$version" "png:$out/version.png"
# Both windows as they sit on the screen: the rectangle that holds them.
read -r main_x main_y main_width main_height <<<"$(window_box "$main")"
read -r ver_x ver_y ver_width ver_height <<<"$(window_box "$version")"
left=$((main_x < ver_x ? main_x : ver_x))
top=$((main_y < ver_y ? main_y : ver_y))
right=$((main_x + main_width > ver_x + ver_width ? main_x + main_width : ver_x + ver_width))
bottom=$((main_y + main_height > ver_y + ver_height ? main_y + main_height : ver_y + ver_height))
import -window root -crop "$((right - left))x$((bottom - top))+${left}+${top}" +repage "png:$out/desktop.png"

# OK's middle, from its place in twips in the version window, in pixels at 96 dpi.
# A user who has closed the version window clicks 終了 a moment later: neither click
# may be lost. (Wine waited up to 2 s for a window manager after hiding a window, and a
# click in that time did nothing.) A lost click never takes effect, so the waits for
# its effect are long enough for a busy machine.
origin=$(origin_of VER_FWindow)
read -r vx vy <<<"$origin"
ok=$(version_twips cmdOK)
read -r ok_left ok_top ok_width ok_height <<<"$ok"
click_at $((vx + (ok_left + ok_width / 2) / 15)) $((vy + (ok_top + ok_height / 2) / 15))
wait_until_hidden "$version" 10 || fail "the version window still shows 10 s after one click on OK"
kill -0 "$pelquin_pid" 2>/dev/null || fail "the program ended with the version window"
say "version window closed with one click on OK"

# One click on 終了, the first item of the menu bar at the client area's top-left.
origin=$(origin_of MAIN_FWindow)
read -r mx my <<<"$origin"
click_at $((mx + 12)) $((my + 9))
wait_for_exit "$pelquin_pid" 10 || fail "the program still runs 10 s after one click on 終了"
status=0
wait "$pelquin_pid" || status=$?
pelquin_pid=""
[ "$status" -eq 0 ] || fail "pelquin.exe ended with exit code $status"
say "one click on 終了 ended the program"
say "screenshots in $out: $(cd "$out" && printf '%s ' ./*.png)"
