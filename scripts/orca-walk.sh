#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Walks Pelquin's windows with the Orca screen reader as a blind user would, from the
# keyboard alone, and checks what Orca says: each list's caption and chosen item, each
# answer after its button, an empty answer box's name, the version window's texts.
# Orca speaks through speech-dispatcher into a text file instead of a voice; its debug
# log says what it would speak. After each key the walk waits for the log to go quiet
# (Orca runs behind on a busy machine), bounded, never for a fixed time.
#
# Usage: scripts/orca-walk.sh PELQUIN OUT_DIR
#   Outside an accessibility session it starts one (scripts/a11y-session.sh). Writes to
#   OUT_DIR: transcript.txt (what Orca said, one utterance a line, as the key that
#   caused it came), spoken.txt (what reached the speech server), orca.log (Orca's debug
#   log). Exits 1 at the first check that fails, 77 when Orca is not installed.
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 PELQUIN OUT_DIR" >&2
    exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib.sh
. "$here/lib.sh"
# shellcheck source=scripts/keyboard-picks.sh
. "$here/keyboard-picks.sh"
[ -x "$1" ] || fail "$1 is not a program"
program=$(realpath "$1")
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || {
        say "$tool is missing (scripts/deps.sh test installs it)"
        exit 77
    }
done
for tool in xdotool metacity xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
[ -n "${DISPLAY:-}" ] && [ -n "${PELQUIN_A11Y_BUS:-}" ] || exec "$here/a11y-session.sh" "$0" "$@"
out=$(realpath -m "$2")
mkdir -p "$out"

# A home of its own: Orca's settings, speech-dispatcher's configuration and sockets.
home=$(mktemp -d "${TMPDIR:-/tmp}/orca-walk.XXXXXX")
pids=()
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
export XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$home/log"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca speaks Japanese under a Japanese locale. A fresh system has the locale's sources
# (the package locales) but has not compiled it: then the walk compiles it for itself.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    mkdir -p "$home/locale"
    localedef -c -i ja_JP -f UTF-8 "$home/locale/ja_JP.UTF-8" >"$out/localedef.log" 2>&1 || true
    [ -f "$home/locale/ja_JP.UTF-8/LC_CTYPE" ] ||
        fail "the ja_JP.UTF-8 locale is missing and localedef could not make it (see $out/localedef.log)"
    export LOCPATH=$home/locale
fi
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=ja

spoken=$out/spoken.txt
: >"$spoken"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogDir "$home/log"
LogLevel 3
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
DefaultLanguage "ja"
AudioOutputMethod "libao"
EOF
# The module writes the words; the sound it would play goes to libao's null driver.
echo "default_driver=null" >"$home/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/textlog.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "ja" "MALE1" "ja"
GenericLanguage "ja" "ja" "utf-8"
EOF

# The speech server, started here so that it reads this configuration and ends with
# the walk; Orca finds it at its usual socket.
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -L "$home/log" \
    >"$out/speech-dispatcher.out" 2>&1 &
pids+=($!)
speech_pid=${pids[-1]}
# Ready, or ended: speech-dispatcher gives up at once on what it cannot use (such as a
# locale that is not there), and says so.
speech_ready() {
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || ! kill -0 "$speech_pid" 2>/dev/null
}
poll_until 30 speech_ready || fail "speech-dispatcher did not start within 30 s"
kill -0 "$speech_pid" 2>/dev/null ||
    fail "speech-dispatcher ended as it started: $(tr '\n' ' ' <"$out/speech-dispatcher.out")"

metacity --replace >"$out/metacity.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll_until 30 wm_ready || fail "metacity did not start within 30 s"

log=$out/orca.log
: >"$log"
# Orca writes its debug log through a buffer; opened line-buffered, the log shows
# each line as Orca writes it, which the waits below rely on.
orca=$(command -v orca)
read -r interpreter <"$orca"
interpreter=${interpreter#\#!}
# shellcheck disable=SC2086 # the interpreter line may carry an option
${interpreter} - "$orca" "$log" <<'PY' >"$out/orca.out" 2>&1 &
import builtins, sys
orca, log = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log]
with plain_open(orca) as source:
    code = compile(source.read(), orca, "exec")
launcher = {"__name__": "orca_launcher"}
exec(code, launcher)
# Orca looks for other Orcas by process name, of every session of the user, and ends
# them (or, without --replace, does not start): walks that run side by side would end
# each other. This one keeps the interpreter's name and sees no other.
launcher["setProcessName"] = lambda name: False
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
PY
pids+=($!)
orca_ready() { grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null; }
poll_until 60 orca_ready || fail "Orca did not start within 60 s (see $log)"

# Orca's log has been still for two seconds, for up to SECONDS (default 60). Later
# Orcas note every two seconds, busy or not, that they clear their caches: those
# lines do not count.
quiet_for=2
log_size() { grep -c -v -e ' - [A-Za-z]*: Clearing \(local \)\?cache\.$' "$log" || true; }
wait_quiet() {
    local seconds=${1:-60} size last same=0 tenths
    last=$(log_size)
    for ((tenths = 0; tenths < seconds * 10; tenths++)); do
        sleep 0.1
        size=$(log_size)
        if [ "$size" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -lt $((quiet_for * 10)) ] || return 0
        else
            same=0
            last=$size
        fi
    done
    say "Orca's log still grew after $seconds s"
    return 0
}
wait_quiet 60

transcript=$out/transcript.txt
: >"$transcript"
# What Orca said in its log from line FIRST to line LAST, one utterance a line. An
# utterance may run over several lines of the log; it ends with Orca's note of its
# voice ({'established': ...}).
spoken_between() {
    sed -n "$1,$2p" "$log" | awk -v q="'" '
        function flush() { sub(q " *[{]" q "established.*$", "", said); if (said != "") print said; inside = 0 }
        !inside && index($0, "SPEECH OUTPUT: " q) {
            said = substr($0, index($0, "SPEECH OUTPUT: " q) + 16); inside = 1
            if (said ~ "[{]" q "established") flush()
            next
        }
        inside { said = said " " $0; if ($0 ~ "[{]" q "established") flush() }'
}
mark=0
step_start=1
step_said=
# Records what Orca said since the last step, under HEADING, once its log has gone
# quiet.
heard() {
    local lines
    wait_quiet 60
    lines=$(wc -l <"$log")
    step_start=$((mark + 1))
    step_said=$(spoken_between "$step_start" "$lines")
    mark=$lines
    {
        printf '## %s\n' "$1"
        printf '%s\n' "$step_said"
    } >>"$transcript"
}
# shellcheck disable=SC2317 # called through poll_until
said_in_step() { spoken_between "$step_start" '$' | grep -qF -- "$1"; }
# The step's speech holds every one of the texts. On a busy machine Orca may fall
# silent for longer than the quiet wait and speak on after it: then what it says
# within the next 30 s still counts for this step.
expect_said() {
    local text late
    for text in "$@"; do
        grep -qF -- "$text" <<<"$step_said" && continue
        poll_until 30 said_in_step "$text" ||
            fail "Orca did not say '$text' (said: $(tr '\n' '|' <<<"$step_said"))"
        wait_quiet 60
        late=$(spoken_between "$((mark + 1))" '$')
        mark=$(wc -l <"$log")
        step_said=$step_said$'\n'$late
        printf '(late)\n%s\n' "$late" >>"$transcript"
    done
}

"$program" >"$out/pelquin.log" 2>&1 &
pids+=($!)
wait_for_window '^Pelquin$' 60 "${pids[-1]}" >/dev/null || fail "the main window did not show"
heard "start: the first band's list has the focus"
expect_said "第１色" "コンボボックス"

# Arrowing in a closed list speaks each item; the first band's list is named alone.
press Down
heard "Down in 第１色"
expect_said "黒 0"
press Down Down Down Down
heard "Down ×4 in 第１色"
expect_said "黄 4"
# Orca's where-am-I (KP_Enter) gives the caption and the chosen item.
press KP_Enter
heard "where am I on 第１色"
expect_said "第１色" "黄 4"

choose AR_OM_1 "紫 7"
heard "第２色: 紫 7"
expect_said "第２色" "紫 7"
choose AR_OM_2 "赤 2"
heard "第３色: 赤 2"
expect_said "第３色" "赤 2"
choose AR_RANK2 "金"
heard "第４色: 金"
expect_said "第４色" "金" "プラスマイナス"
push AR_SUM
heard "抵抗値計算"
expect_said "抵抗値計算" "4.7キロオーム" "プラスマイナス"

# Back onto a list by Tab: caption and item again.
press shift+Tab shift+Tab
focused=$((focused - 2))
heard "Shift+Tab back to 第４色"
expect_said "第４色" "金"
tab_to ANS_AR
heard "Tab to the answer box"
expect_said "抵抗値/静電容量" "4.7K"

# An empty answer box is heard with its name.
tab_to AR5_SUM
heard "Tab on to the 5-band panel's button"
tab_to ANS_AR5
heard "Tab to the empty 5-band answer box"
expect_said "抵抗値"

# The 5-band panel's lists and the chip panels.
choose CR_OM_0 "4"
heard "第１桁: 4"
expect_said "第１桁" "4"
choose CR_OM_1 "7"
choose CR_OM_2 "2"
heard "第３桁: 2"
expect_said "第３桁" "2"
push CR_SUM
heard "計算 (3-character chip)"
expect_said "計算" "4.7キロオーム"

choose CR4_OM_0 "4"
choose CR4_OM_1 "7"
choose CR4_OM_2 "0"
choose CR4_OM_3 "1"
heard "第４桁: 1"
expect_said "第４桁" "1"
push CR4_SUM
heard "計算 (4-character chip)"
expect_said "4.7キロオーム"

# The version window from the menu: Alt enters the menu bar at 終了, Right moves to
# バージョン, Return opens it. Each key waits for Orca to have spoken where it went
# before the next: on a busy machine a key pressed too soon, or lost, leaves the menu
# elsewhere. A key that Orca did not hear at all is pressed once more.
# shellcheck disable=SC2317 # called through poll_until
said_since() { spoken_between "$(($1 + 1))" '$' | grep -qF -- "$2"; }
# Presses KEY until Orca says TEXT: twice at most, 30 s for each.
menu_key() {
    local key=$1 text=$2 before try
    for try in 1 2; do
        before=$(wc -l <"$log")
        press "$key"
        poll_until 30 said_since "$before" "$text" && return 0
        say "Orca did not say '$text' within 30 s of $key (try $try)"
    done
    fail "Orca did not say '$text' after $key (said: $(spoken_between "$((before + 1))" '$' | tr '\n' '|'))"
}
version_shown() { wait_for_window 'ﾊﾞｰｼﾞｮﾝ情報' "$1" >/dev/null; }
menu_key alt "終了"
menu_key Right "バージョン"
before=$(wc -l <"$log")
press Return
if ! version_shown 45; then
    # Orca echoes each key it hears: without that the key was lost on the way, and
    # the menu still waits on バージョン. Heard, the window is only slow.
    if ! said_since "$before" "return"; then
        say "no version window, and Orca did not hear Return: pressing it again"
        press Return
    fi
    version_shown 60 || fail "the version window did not show"
fi
heard "the version window opens"
expect_said "Pelquin" "ﾊﾞｰｼﾞｮﾝ" "OK"
press Tab
heard "Tab to the System Information button"
expect_said "ｼｽﾃﾑ情報"
press Tab
heard "Tab to the address box"
expect_said "サポートページＵＲＬ"

say "Orca heard every check; transcript in $transcript"
