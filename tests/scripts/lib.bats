#!/usr/bin/env bats
# shellcheck shell=bats
# The stubs' bodies are bash in single quotes, expanded when a stub runs; the variables
# come from common.bash, from the scripts tested and from bats' run.
# shellcheck disable=SC2016,SC2030,SC2031,SC2034,SC2154
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/lib.sh, its helpers run against stubs of the programs they drive.

load common

setup() {
    common_setup
    source_script "$repo/scripts/lib.sh"
    pelquin_log_name=tested
}

teardown() {
    [ -z "${background:-}" ] || kill "$background" 2>/dev/null || true
    [ -z "${pelquin_pid:-}" ] || kill "$pelquin_pid" 2>/dev/null || true
    [ -z "${wine_tmp:-}" ] || rm -rf "$wine_tmp"
}

# ---- messages

@test "step heads standard output; say and fail write to standard error with the script's name" {
    run step "dev: tests"
    assert_success
    assert_output $'\n==== dev: tests'

    run bash -c '. "$1"; pelquin_log_name=x; say two words 2>&1 >/dev/null' _ "$repo/scripts/lib.sh"
    assert_output 'x: two words'

    run bash -c '. "$1"; pelquin_log_name=x; fail it broke 2>&1 >/dev/null; echo still here' _ "$repo/scripts/lib.sh"
    assert_failure 1
    assert_output 'x: FAILED: it broke'
}

@test "fail ends the program the script started and photographs the screen first" {
    stub import 'echo "import $*" >>"$calls"'
    "$real_sleep" 60 &
    background=$!
    run bash -c '. "$1"; pelquin_pid=$2 pelquin_failure_shot=$3 DISPLAY=:9 fail gone' _ \
        "$repo/scripts/lib.sh" "$background" "$BATS_TEST_TMPDIR/shot.png"
    assert_failure 1
    assert_equal "$(cat "$calls")" "import -window root png:$BATS_TEST_TMPDIR/shot.png"
    run wait_for_exit "$background" 5
    assert_success
}

@test "fail takes no picture without a display" {
    stub import 'echo "import $*" >>"$calls"'
    run bash -c '. "$1"; unset DISPLAY; pelquin_failure_shot=$2 fail gone' _ "$repo/scripts/lib.sh" "$BATS_TEST_TMPDIR/shot.png"
    assert_failure 1
    assert_equal "$(cat "$calls")" ""
}

# ---- root and apt

@test "as_root runs the command itself as root and through sudo otherwise" {
    stub sudo 'echo "sudo $*" >>"$calls"; "$@"'
    local uid expected
    for uid in 0 1000; do
        : >"$calls"
        stub id "echo $uid"
        run as_root echo hello
        assert_success
        assert_output hello
        expected=''
        [ "$uid" -eq 0 ] || expected='sudo echo hello'
        assert_equal "$(cat "$calls")" "$expected"
    done
}

# An apt-get that fails with STATUS and MESSAGE on its standard error for its first
# FAILURES calls, then succeeds; date counts 200 s a call.
stub_apt() {
    stub id 'echo 0'
    stub_sleep_away
    stub apt-get 'n=$(($(cat "$calls.apt" 2>/dev/null || echo 0) + 1)); echo "$n" >"$calls.apt"
echo "apt-get $DEBIAN_FRONTEND $*" >>"$calls"
if [ "$n" -le '"$1"' ]; then echo "'"$3"'" >&2; exit '"$2"'; fi
echo installed'
    stub date 'n=$(($(cat "$calls.date" 2>/dev/null || echo 0) + 200)); echo "$n" >"$calls.date"; echo "$n"'
}

@test "apt_get waits for another apt's lock and tries again" {
    stub_apt 2 100 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)'
    run apt_get install -y pkg
    assert_success
    assert_line 'installed'
    assert_line --partial 'another apt holds a lock; trying again in 5 s'
    assert_equal "$(calls_matching '^apt-get' | sort -u)" \
        'apt-get noninteractive -o DPkg::Lock::Timeout=600 install -y pkg'
    assert_equal "$(calls_matching '^apt-get' | wc -l)" 3
    assert_equal "$(calls_matching '^sleep')" $'sleep 5\nsleep 5'
}

@test "apt_get gives up on a lock after ten minutes and returns apt's status" {
    stub_apt 100 100 'E: Could not get lock /var/cache/apt/archives/lock'
    run apt_get update
    assert_failure 100
    assert_line 'E: Could not get lock /var/cache/apt/archives/lock'
    # tried at 200, 400 and 600 s after the start (date is read once before the first)
    assert_equal "$(calls_matching '^apt-get' | wc -l)" 3
}

@test "apt_get returns any other failure at once, with apt's message" {
    stub_apt 1 100 'E: Unable to locate package no-such-package'
    run apt_get install no-such-package
    assert_failure 100
    assert_line 'E: Unable to locate package no-such-package'
    refute_line --partial 'trying again'
    assert_equal "$(calls_matching '^apt-get' | wc -l)" 1
}

@test "apt_sources reads one-line and deb822 sources alike" {
    pelquin_apt_etc=$fixtures/apt
    run apt_sources
    assert_success
    assert_output "$(printf '%s\t%s\t%s\t%s\n' \
        'signed-by=/usr/share/keyrings/debian-archive-keyring.gpg' http://deb.example/debian bookworm 'main contrib' \
        '' http://deb.example/debian bookworm-updates main \
        'arch=amd64' http://extra.example/repo stable main \
        'signed-by=/usr/share/keyrings/debian-archive-keyring.gpg' http://deb.example/debian trixie main \
        'signed-by=/usr/share/keyrings/debian-archive-keyring.gpg' http://deb.example/debian trixie-updates main \
        'signed-by=/usr/share/keyrings/debian-archive-keyring.gpg' http://mirror.example/debian trixie main \
        'signed-by=/usr/share/keyrings/debian-archive-keyring.gpg' http://mirror.example/debian trixie-updates main \
        'arch=amd64,i386 trusted=yes' http://deb.example/debian-security trixie-security 'main non-free-firmware' \
        '' http://keyed.example/debian trixie main)"
}

# ---- windows and keys

# An X display of stubs: xdotool finds the window 0x400007 once the file $BATS_TEST_TMPDIR/up
# exists, and xwininfo shows it while that file says "shown".
stub_display() {
    stub xdotool 'echo "xdotool $*" >>"$calls"
case $1 in
search) [ -e "$BATS_TEST_TMPDIR/up" ] || exit 1; echo 0x400007 ;;
keydown) [ "${close_on:-}" != keydown ] || echo gone >"$BATS_TEST_TMPDIR/up" ;;
keyup)
    if [ "$(cat "$BATS_TEST_TMPDIR/up" 2>/dev/null)" != shown ]; then
        echo "X Error of failed request:  BadWindow (invalid Window parameter)" >&2; exit 1
    fi
    [ "${keyup_fails:-}" != yes ] || { echo "xdo: keyup failed" >&2; exit 1; }
    [ "${close_on:-}" != keyup ] || echo gone >"$BATS_TEST_TMPDIR/up" ;;
getwindowgeometry) printf "WINDOW=4194311\nX=%s\nY=20\nWIDTH=300\nHEIGHT=200\nSCREEN=0\n" -5 ;;
esac'
    stub xwininfo '[ "$(cat "$BATS_TEST_TMPDIR/up" 2>/dev/null)" = shown ] ||
    { echo "xwininfo: error: No such window with id $2." >&2; exit 1; }
printf "xwininfo: Window id: %s \"Pelquin\"\n\n  Map State: IsViewable\n" "$2"'
}

@test "wait_for_window prints the window once it shows, within its time" {
    stub_display
    (
        "$real_sleep" 1
        echo shown >"$BATS_TEST_TMPDIR/up"
    ) &
    background=$!
    run wait_for_window '^Pelquin$' 3
    assert_success
    assert_output 0x400007
    assert_equal "$(calls_matching search | sort -u)" "xdotool search --onlyvisible --name ^Pelquin$"
}

@test "wait_for_window gives up after its time, and at once when the program has ended" {
    stub_display
    stub_sleep_away
    run wait_for_window '^Pelquin$' 1
    assert_failure 1
    assert_equal "$(calls_matching search | wc -l)" 11

    : >"$calls"
    true &
    wait $!
    run wait_for_window '^Pelquin$' 10 $!
    assert_failure 1
    assert_equal "$(calls_matching search | wc -l)" 1
}

@test "wait_for_window shows xdotool's own error when it gives up" {
    stub xdotool 'echo "Error: Cannot open display :99" >&2; echo "Failed creating new xdo instance." >&2; exit 1'
    run --separate-stderr wait_for_window '^Pelquin$' 1
    assert_failure 1
    assert_output ''
    assert_equal "$stderr" "tested: xdotool search --name '^Pelquin\$', its last try, said:
  Error: Cannot open display :99
  Failed creating new xdo instance."
}

@test "press types keys 40 ms apart, with the script's own options" {
    stub xdotool 'echo "xdotool $*" >>"$calls"'
    press Tab space
    press_options=(--clearmodifiers)
    press alt+F4
    assert_equal "$(cat "$calls")" $'xdotool key --delay 40 Tab space\nxdotool key --delay 40 --clearmodifiers alt+F4'
}

@test "window_box and window_shown read xdotool and xwininfo" {
    stub_display
    run window_box 0x400007
    assert_output '-5 20 300 200 '
    local state expected
    for state in shown hidden ''; do
        echo "$state" >"$BATS_TEST_TMPDIR/up"
        expected=1
        [ "$state" != shown ] || expected=0
        run window_shown 0x400007
        assert_equal "$status" "$expected"
        run window_hidden 0x400007
        assert_equal "$status" "$((1 - expected))"
    done
}

@test "window_hidden fails with xwininfo's words when xwininfo cannot reach the display" {
    stub xwininfo 'echo "xwininfo: error: unable to open display \":99\"" >&2; exit 1'
    run wait_until_hidden 0x400007 5
    assert_failure 1
    assert_output 'tested: FAILED: xwininfo -id 0x400007 failed: xwininfo: error: unable to open display ":99"'
}

@test "poll_until tries every tenth of a second for its whole time" {
    stub_sleep_away
    local seconds
    for seconds in 0 1 3; do
        : >"$calls"
        run poll_until "$seconds" bash -c 'echo try >>"$calls"; exit 1'
        assert_failure
        assert_equal "$(calls_matching '^try' | wc -l)" $((seconds * 10 + 1))
        assert_equal "$(calls_matching '^sleep' | sort -u)" "$([ "$seconds" -eq 0 ] || echo 'sleep 0.1')"
    done
}

@test "poll_until returns once the command succeeds, even when that takes seconds" {
    (
        "$real_sleep" 1.5
        touch "$BATS_TEST_TMPDIR/ready"
    ) &
    background=$!
    run poll_until 4 test -e "$BATS_TEST_TMPDIR/ready"
    assert_success
    run poll_until 1 test -e "$BATS_TEST_TMPDIR/never"
    assert_failure
}

@test "press_to_close passes when the window goes with the press, the release or later" {
    stub_display
    local close_on
    for close_on in keydown keyup later; do
        echo shown >"$BATS_TEST_TMPDIR/up"
        : >"$calls"
        if [ "$close_on" = later ]; then
            (
                "$real_sleep" 1
                echo gone >"$BATS_TEST_TMPDIR/up"
            ) &
            background=$!
        fi
        export close_on
        run press_to_close 0x400007 Return
        assert_success
        assert_equal "$(calls_matching '^xdotool key')" \
            $'xdotool keydown --window 0x400007 Return\nxdotool keyup --window 0x400007 Return'
    done
}

@test "press_to_close fails when the window stays, or the key did not reach it" {
    stub_display
    stub_sleep_away
    echo shown >"$BATS_TEST_TMPDIR/up"
    run press_to_close 0x400007 Return
    assert_failure 1
    assert_output 'tested: FAILED: window 0x400007 still shows 30 s after Return'

    export keyup_fails=yes
    run press_to_close 0x400007 Return
    assert_failure 1
    assert_output 'tested: FAILED: the release of Return did not reach window 0x400007, which is still there (xdotool: xdo: keyup failed)'

    stub xdotool 'echo "Error: Cannot open display" >&2; exit 1'
    run press_to_close 0x400007 Return
    assert_failure 1
    assert_line 'Error: Cannot open display'
    assert_line 'tested: FAILED: the press of Return did not reach window 0x400007'
}

@test "wait_for_exit waits for the process to end, for its time only" {
    "$real_sleep" 1 &
    run wait_for_exit $! 5
    assert_success
    "$real_sleep" 30 &
    background=$!
    run wait_for_exit "$background" 1
    assert_failure
    run process_ended "$background"
    assert_failure
}

# ---- Wine

@test "wine_settings sets the session's Wine variables for the programs it starts" {
    wine_settings
    run bash -c 'echo "$WINEARCH|$WINEDEBUG|$WINEDLLOVERRIDES"'
    assert_output 'win64|-all|mscoree,mshtml=;winemenubuilder.exe=d'
}

# A prefix and a wineserver stub; a server socket of the prefix, where Wine keeps it, until
# the stub's -w has been called $1 times (none when $1 is 0).
stub_wineserver() {
    export WINEPREFIX=$BATS_TEST_TMPDIR/prefix
    mkdir -p "$WINEPREFIX"
    wine_tmp=$(mktemp -d /tmp/wine-pelquin-test.XXXXXX)
    socket=$wine_tmp/$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")/socket
    if [ "$1" -gt 0 ]; then
        mkdir -p "$(dirname "$socket")"
        : >"$socket"
    fi
    export stub_socket=$socket
    stub wineserver 'echo "wineserver $*" >>"$calls"
[ "$1" != -w ] || [ "$(grep -c "^wineserver -w" "$calls")" -lt '"$1"' ] || rm -f "$stub_socket"'
}

@test "wine_wait waits for the server, and for a server socket of the prefix to go" {
    local uses
    for uses in 0 3; do
        stub_wineserver "$uses"
        : >"$calls"
        run wine_wait
        assert_success
        assert_file_not_exists "$socket"
        assert_equal "$(calls_matching '^wineserver -w' | wc -l)" "$((uses > 0 ? uses : 1))"
        rm -rf "$wine_tmp"
    done
}

@test "wine_wait fails, saying so, when a server socket stays or the programs never end" {
    stub_wineserver 100000
    stub_sleep_away
    run wine_wait
    assert_failure 1
    assert_output "tested: FAILED: a wineserver of $WINEPREFIX still runs after every program ended"

    rm -f "$socket"
    stub_short_timeout
    stub wineserver '[ "$1" != -w ] || exec '"$real_sleep"' 10'
    run wine_wait
    assert_failure 1
    assert_output "tested: FAILED: the Windows programs of $WINEPREFIX still ran after 180 s (wineserver -w)"

    stub wineserver 'echo "wineserver: no prefix" >&2; exit 2'
    run wine_wait
    assert_failure 1
    assert_line 'wineserver: no prefix'
    assert_line "tested: FAILED: wineserver -w failed with status 2 for $WINEPREFIX"
}

# A Windows program, run by wine_retry: each call takes the next of the outcomes given
# ("ok", "lost" for a client that lost its server, "fails"), and writes "run" to $calls.
stub_program() {
    printf '%s\n' "$@" >"$BATS_TEST_TMPDIR/outcomes"
    stub program 'echo run >>"$calls"
n=$(grep -c "^run" "$calls")
case $(sed -n "${n}p" "$BATS_TEST_TMPDIR/outcomes") in
ok) echo "output $n" ;;
lost) echo "wine client error:0: write: Connection reset by peer" >&2; exit 1 ;;
fails) echo "err:module:import_dll Library Qt6Core.dll not found" >&2; exit 53 ;;
esac'
}

@test "wine_retry runs a program once more only when its Wine client lost the server" {
    stub_wineserver 0
    local outcomes expected_status expected_runs
    while read -r expected_status expected_runs outcomes; do
        # shellcheck disable=SC2086 # one outcome a word
        stub_program $outcomes
        : >"$calls"
        run wine_retry program
        assert_equal "$outcomes: status $status" "$outcomes: status $expected_status"
        assert_equal "$outcomes: $(calls_matching '^run' | wc -l) runs" "$outcomes: $expected_runs runs"
    done <<'CASES'
0 1 ok
0 2 lost ok
53 1 fails ok
53 2 lost fails
1 2 lost lost
CASES
}

@test "wine_retry shows the program's errors and says why it runs it again" {
    stub_wineserver 0
    stub_program lost fails
    run --separate-stderr wine_retry program
    assert_failure 53
    assert_equal "$stderr" "wine client error:0: write: Connection reset by peer
tested: Wine's server went away under: program; once more
err:module:import_dll Library Qt6Core.dll not found"
    # the retry waits for the lost server first
    assert_equal "$(grep -E '^(run|wineserver)' "$calls")" $'run\nwineserver -w\nrun'
}

@test "start_pelquin_exe starts the program as a Japanese user and waits for its window" {
    stub_display
    stub wine 'echo "wine $* $LANG $LC_ALL $WINEQT_LOGGING_RULES $WINEQT_FORCE_STDERR_LOGGING" >>"$calls"
echo "qt.qpa.window: CreateWindowEx: returns 0x30058 name=\"QWidgetClassWindow\"" >&2
echo shown >"$BATS_TEST_TMPDIR/up"
exec '"$real_sleep"' 30'
    start_pelquin_exe 'C:\pelquin\pelquin.exe' "$BATS_TEST_TMPDIR/qt.log"
    assert_equal "$pelquin_main" 0x400007
    kill -0 "$pelquin_pid"
    assert_equal "$(calls_matching '^wine ')" \
        'wine C:\pelquin\pelquin.exe ja_JP.UTF-8 ja_JP.UTF-8 qt.qpa.windows=true;qt.qpa.window=true 1'
    assert_file_contains "$BATS_TEST_TMPDIR/qt.log" 'CreateWindowEx: returns'
}

@test "start_pelquin_exe returns 1 when the program ends without a window" {
    stub_display
    stub wine 'echo "err: no such program" >&2; exit 1'
    local start=$SECONDS
    run start_pelquin_exe 'C:\none.exe' "$BATS_TEST_TMPDIR/qt.log"
    assert_failure 1
    [ $((SECONDS - start)) -lt 10 ] || fail "waited $((SECONDS - start)) s for a program that had ended"
}

@test "client_origin reads where Qt last put the named window's client area" {
    local log=$BATS_TEST_TMPDIR/qt.log
    cat >"$log" <<'LOG'
qt.qpa.window: CreateWindowEx: returns 0x10020 name="QWidgetClassWindow" obtained geometry: QPoint(10,20)
qt.qpa.window: CreateWindowEx: returns 0x10022 name="QToolTip" obtained geometry: QPoint(300,400)
qt.qpa.window: CreateWindowEx: returns 0x10024 name="QWidgetClassWindow" obtained geometry: QPoint(-8,31)
LOG
    run client_origin "$log" QWidgetClassWindow
    assert_output '-8 31'
    run client_origin "$log" QToolTip
    assert_output '300 400'
    run client_origin "$log" QMenu
    assert_failure 1
    assert_output ''
}

# ---- locale, identity, test reports

@test "need_japanese_locale generates the locale only when it is missing" {
    stub id 'echo 0'
    stub localedef 'echo "localedef $*" >>"$calls"'
    local have expected
    for have in ja_JP.utf8 ja_JP.UTF-8 ''; do
        : >"$calls"
        stub locale "printf 'C\nC.utf8\nPOSIX\n%s\n' '$have'"
        run need_japanese_locale
        assert_success
        expected=''
        [ -n "$have" ] || expected='localedef -i ja_JP -f UTF-8 ja_JP.UTF-8'
        assert_equal "$(cat "$calls")" "$expected"
    done
}

@test "pelquin_identity reads a value of the identity file, and fails without one" {
    local file=$BATS_TEST_TMPDIR/identity.txt
    printf 'PELQUIN_TITLE=Pelquin\nPELQUIN_VERSION=1.4.0\nPELQUIN_VENDOR=The Pelquin developers\nPELQUIN_VERSION_FULL=1.4.0=rc\n' >"$file"
    run pelquin_identity "$file" PELQUIN_VENDOR
    assert_output 'The Pelquin developers'
    run pelquin_identity "$file" PELQUIN_VERSION
    assert_output '1.4.0'
    run pelquin_identity "$file" PELQUIN_VERSION_FULL
    assert_output '1.4.0=rc'
    run pelquin_identity "$file" PELQUIN_ICON
    assert_failure 1
    assert_output "tested: FAILED: $file names no PELQUIN_ICON"
    run pelquin_identity "$BATS_TEST_TMPDIR/none.txt" PELQUIN_TITLE
    assert_failure 1
    assert_output --partial 'FAILED: no identity file'
}

@test "every_test_ran passes a report where every test ran" {
    run every_test_ran "$fixtures/ctest-all-ran.xml"
    assert_success
    assert_output ''
}

@test "every_test_ran names each test that skipped a case, was disabled or did not run" {
    run every_test_ran "$fixtures/ctest-missed.xml"
    assert_failure 1
    assert_output "tested: FAILED: tests skipped or not run: core.disabled core.not_built core.skip_code ui.skips_a_case (see $fixtures/ctest-missed.xml)"
}

@test "every_test_ran fails when ctest wrote no report" {
    : >"$BATS_TEST_TMPDIR/empty.xml"
    local report
    for report in "$BATS_TEST_TMPDIR/empty.xml" "$BATS_TEST_TMPDIR/none.xml"; do
        run every_test_ran "$report"
        assert_failure 1
        assert_output "tested: FAILED: ctest wrote no report to $report"
    done
}
