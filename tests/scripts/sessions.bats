#!/usr/bin/env bats
# shellcheck shell=bats
# The stubs' bodies are bash in single quotes, expanded when a stub runs; the variables
# come from common.bash, from the scripts tested and from bats' run.
# shellcheck disable=SC2016,SC2030,SC2031,SC2034,SC2154
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X and Wine sessions (scripts/xvfb-session.sh, scripts/wine-session.sh), with stubs
# of Xvfb, xauth and Wine's programs.

load common

setup() {
    common_setup
}

teardown() {
    if [ -s "$BATS_TEST_TMPDIR/xvfb.pid" ]; then
        kill "$(cat "$BATS_TEST_TMPDIR/xvfb.pid")" 2>/dev/null || true
    fi
}

# ---- X

# An Xvfb that writes the display number $xvfb_display to its -displayfd once it runs (or
# never, when that is empty), or that dies at once when $xvfb_dies is set.
stub_xvfb() {
    stub Xvfb 'echo "Xvfb $*" >>"$calls"
if [ -n "${xvfb_dies:-}" ]; then echo "(EE) Fatal server error: (EE) no screens found" >&2; exit 1; fi
echo $$ >"$BATS_TEST_TMPDIR/xvfb.pid"
[ -z "${xvfb_display:-}" ] || echo "$xvfb_display" >&3
exec '"$real_sleep"' 60'
    stub xauth 'echo "xauth $*" >>"$calls"'
    stub mcookie 'echo 0123abcd'
}

xvfb_gone() { ! kill -0 "$(cat "$BATS_TEST_TMPDIR/xvfb.pid")" 2>/dev/null; }

@test "the X session runs the command on the display the server chose, with its cookie" {
    stub_xvfb
    export xvfb_display=42
    run "$repo/scripts/xvfb-session.sh" bash -c 'echo "$DISPLAY $XAUTHORITY"; exit 7'
    assert_failure 7
    local auth=${output#:42 }
    assert_output ":42 $auth"
    assert_equal "$(cat "$calls")" "xauth -q -f $auth add :0 . 0123abcd
Xvfb -displayfd 3 -nolisten tcp -noreset -auth $auth -screen 0 1280x1024x24
xauth -q -f $auth add :42 . 0123abcd"
    assert_file_not_exists "$auth"
    xvfb_gone
}

@test "the X session passes the server options given" {
    stub_xvfb
    export xvfb_display=5
    run "$repo/scripts/xvfb-session.sh" -s "-screen 0 640x480x24 -dpi 144" true
    assert_success
    assert_equal "$(calls_matching '^Xvfb' | sed 's/-auth [^ ]*/-auth A/')" \
        'Xvfb -displayfd 3 -nolisten tcp -noreset -auth A -screen 0 640x480x24 -dpi 144'
}

@test "the X session fails with the server's own words when it does not start, and gives up on a silent one" {
    stub_xvfb
    export xvfb_dies=yes
    run "$repo/scripts/xvfb-session.sh" touch "$BATS_TEST_TMPDIR/ran"
    assert_failure 1
    assert_output $'xvfb-session.sh: Xvfb did not start:\n(EE) Fatal server error: (EE) no screens found'

    unset xvfb_dies
    stub_sleep_away
    run "$repo/scripts/xvfb-session.sh" touch "$BATS_TEST_TMPDIR/ran"
    assert_failure 1
    assert_output 'xvfb-session.sh: Xvfb gave no display within 30 s'
    assert_file_not_exists "$BATS_TEST_TMPDIR/ran"
    xvfb_gone
}

# ---- Wine

# Wine's programs for a session: each wineboot takes the next of the outcomes in
# $BATS_TEST_TMPDIR/boots ("ok", "hangs", "fails"); wine reg import fails when $reg_fails
# is set.
stub_wine() {
    printf '%s\n' "$@" >"$BATS_TEST_TMPDIR/boots"
    stub fc-list 'exit 0'
    stub winepath 'echo "Z:${2//\//\\}"'
    stub wineserver 'echo "wineserver $*" >>"$calls"'
    stub wine 'echo "wine $*" >>"$calls"
[ -z "${reg_fails:-}" ] || { echo "reg: Unable to import Z:\\prefix\\pelquin-session.reg" >&2; exit 1; }'
    stub wineboot 'n=$(($(grep -c "^wineboot" "$calls") + 1))
echo "wineboot $*" >>"$calls"
echo "wineboot: starting the services, try $n"
case $(sed -n "${n}p" "$BATS_TEST_TMPDIR/boots") in
ok) mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" ;;
hangs) exec '"$real_sleep"' 60 ;;
fails) echo "wine: could not load kernel32.dll, status c0000135" >&2; exit 3 ;;
esac'
    stub_short_timeout
    export PELQUIN_WINE_SESSION=starting
}

wine_session() {
    run --separate-stderr "$repo/scripts/wine-session.sh" bash -c 'echo "ran in $WINEPREFIX"; touch "$WINEPREFIX/../ran"'
}

@test "the Wine session makes its prefix, imports its settings, runs the command and removes the prefix" {
    stub_wine ok
    wine_session
    assert_success
    local prefix=${output#ran in }
    assert_output "ran in $prefix"
    assert_file_not_exists "$prefix"
    assert_equal "$(grep -E '^(wineboot|wine reg|wineserver -k)' "$calls" | sed 's/import .*/import/')" \
        $'wineboot -i\nwine reg import\nwineserver -k'
}

@test "a wineboot that hangs is reported, ended and run once more" {
    stub_wine hangs ok
    wine_session
    assert_success
    assert_output --partial 'ran in '
    assert_equal "$stderr" "wine-session.sh: wineboot -i, making the prefix ${output#ran in }, had not finished after 120 s; ending it
wine-session.sh: making the prefix once more"
    assert_equal "$(grep -E '^(wineboot|wineserver -k)' "$calls")" $'wineboot -i\nwineserver -k\nwineboot -i\nwineserver -k'
}

@test "a wineboot that hangs twice, or fails, fails the session with its output" {
    local boots expected
    while IFS='|' read -r boots expected; do
        # shellcheck disable=SC2086 # one outcome a word
        stub_wine $boots
        : >"$calls"
        wine_session
        assert_equal "$boots: status $status" "$boots: status 1"
        assert_file_not_exists "$BATS_TEST_TMPDIR/ran"
        assert_regex "$stderr" "wine-session.sh: FAILED: $expected"
        assert_regex "$stderr" "wineboot: starting the services, try $(wc -w <<<"$boots")"
        [ "$boots" != fails ] || assert_regex "$stderr" 'could not load kernel32.dll'
    done <<'CASES'
hangs hangs|wineboot -i hung twice while making the prefix
fails|wineboot -i failed with status 3 while making the prefix
CASES
}

@test "a failed import of the prefix's settings fails the session with Wine's words" {
    stub_wine ok
    export reg_fails=yes
    wine_session
    assert_failure 1
    assert_file_not_exists "$BATS_TEST_TMPDIR/ran"
    assert_equal "$stderr" 'reg: Unable to import Z:\prefix\pelquin-session.reg
wine-session.sh: FAILED: the prefix'"'"'s settings could not be imported (wine reg import: status 1)'
}
