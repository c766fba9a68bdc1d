# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What several scripts share, sourced by them (`. "$(dirname "$0")/lib.sh"`): their
# messages, running a command as root, apt calls that wait for another apt, this
# machine's apt sources, keys and windows (pressing keys, waiting for a window or for a
# program to end), the Wine session's settings and its wineserver, the Japanese locale,
# the program's identity as the build generated it and whether a ctest run ran every
# test. Defines functions only.

# Messages: a step heading on standard output; a line and a failure (which ends the
# script) on standard error, so that scripts whose output is a result keep it clean.
# Each names the script, or $pelquin_log_name when the script sets it. A failure saves
# a picture of the screen first when the script names one in $pelquin_failure_shot, and
# ends the program it started when the script keeps its process id in $pelquin_pid.
step() { printf '\n==== %s\n' "$*"; }
say() { printf '%s: %s\n' "${pelquin_log_name:-$(basename "$0")}" "$*" >&2; }
fail() {
    printf '%s: FAILED: %s\n' "${pelquin_log_name:-$(basename "$0")}" "$*" >&2
    if [ -n "${pelquin_failure_shot:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "png:$pelquin_failure_shot" 2>/dev/null || true
    fi
    if [ -n "${pelquin_pid:-}" ]; then
        kill "$pelquin_pid" 2>/dev/null || true
    fi
    exit 1
}

# Runs a command as root: itself when the script already runs as root, else with sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# apt-get as root, non-interactive, waiting up to ten minutes for another apt or dpkg
# to finish instead of failing at once (a fresh machine may run unattended upgrades).
# DPkg::Lock::Timeout covers dpkg's locks; apt does not wait for the locks of the
# package lists and the download cache, so a call stopped by one of those is tried
# again until the ten minutes are over.
apt_get() {
    local limit=600 start rc err
    start=$(date +%s)
    err=$(mktemp "${TMPDIR:-/tmp}/pelquin-apt.XXXXXX")
    while :; do
        rc=0
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>"$err" || rc=$?
        cat "$err" >&2
        if [ "$rc" -eq 0 ] || ! grep -q '/lock' "$err" ||
            [ $(($(date +%s) - start)) -ge "$limit" ]; then
            rm -f "$err"
            return "$rc"
        fi
        echo "apt-get $*: another apt holds a lock; trying again in 5 s" >&2
        sleep 5
    done
}

# The binary package sources of this machine's apt configuration, one-line
# (sources.list) and deb822 (*.sources) alike: one line per URI and suite, with four
# fields separated by tabs: the options in one-line form (such as
# "signed-by=/usr/share/keyrings/debian-archive-keyring.gpg", empty when there are
# none), the URI, the suite and the components.
apt_sources() {
    local f etc=${pelquin_apt_etc:-/etc/apt} # another folder only for the scripts' tests
    for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" {
                 i = 2; options = ""
                 if ($2 ~ /^\[/) {
                     for (; i <= NF; i++) {
                         options = options (options == "" ? "" : " ") $i
                         if ($i ~ /\]$/) break
                     }
                     i++
                     gsub(/^\[ *| *\]$/, "", options)
                 }
                 uri = $i; suite = $(i + 1); components = ""
                 for (i += 2; i <= NF && $i !~ /^#/; i++)
                     components = components (components == "" ? "" : " ") $i
                 if (uri != "" && suite != "") print options "\t" uri "\t" suite "\t" components
             }' "$f"
    done
    for f in "$etc"/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'function trim(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
             function option(name, field,   v) {
                 v = trim(f[field]); gsub(/ /, ",", v)
                 return v == "" ? "" : name "=" v
             }
             function flush(   nu, ns, u, s, i, j, options, o) {
                 if ((" " trim(f["types"]) " ") ~ / deb / && tolower(trim(f["enabled"])) != "no") {
                     options = ""
                     # A key written into the stanza itself has no one-line form.
                     if (f["signed-by"] ~ /BEGIN PGP/) f["signed-by"] = ""
                     o = option("signed-by", "signed-by"); if (o != "") options = o
                     o = option("arch", "architectures"); if (o != "") options = options (options == "" ? "" : " ") o
                     o = option("trusted", "trusted"); if (o != "") options = options (options == "" ? "" : " ") o
                     nu = split(trim(f["uris"]), u, " "); ns = split(trim(f["suites"]), s, " ")
                     for (i = 1; i <= nu; i++)
                         for (j = 1; j <= ns; j++)
                             print options "\t" u[i] "\t" s[j] "\t" trim(f["components"])
                 }
                 split("", f); key = ""
             }
             /^#/ { next }
             /^[ \t]*$/ { flush(); next }
             /^[ \t]/ { if (key != "") f[key] = f[key] " " $0; next }
             { key = tolower(substr($0, 1, index($0, ":") - 1)); f[key] = substr($0, index($0, ":") + 1) }
             END { flush() }' "$f"
    done
}

# Waits up to SECONDS for a viewable window whose name matches the regular expression
# NAME and prints its id. Gives up at once when PID, if given, has ended. Returns 1
# when no such window came, after showing what xdotool's last search said on its
# standard error, if anything (it cannot reach the display, say).
wait_for_window() {
    local name=$1 seconds=$2 pid=${3:-} window tenths err
    err=$(mktemp "${TMPDIR:-/tmp}/pelquin-xdotool.XXXXXX")
    for ((tenths = 0; ; tenths++)); do
        window=$(xdotool search --onlyvisible --name "$name" 2>"$err" | head -n 1) || true
        if [ -n "$window" ]; then
            rm -f "$err"
            printf '%s\n' "$window"
            return 0
        fi
        if { [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; } || [ "$tenths" -ge $((seconds * 10)) ]; then
            if [ -s "$err" ]; then
                say "xdotool search --name '$name', its last try, said:"
                sed 's/^/  /' "$err" >&2
            fi
            rm -f "$err"
            return 1
        fi
        sleep 0.1
    done
}

# Keys as a user types them, through the X server's test extension (the window with the
# focus gets them), 40 ms apart. A script that needs more of xdotool's options (such as
# --clearmodifiers) sets them in the array press_options.
press() {
    # shellcheck disable=SC2154 # set by the scripts that want more options
    xdotool key --delay 40 ${press_options[@]+"${press_options[@]}"} "$@"
}

# "X Y WIDTH HEIGHT" of the window with the id WINDOW, where it sits on the screen.
window_box() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | tr '\n' ' '
}

# Whether the window with the id WINDOW is there and shown.
window_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Tries COMMAND every tenth of a second for up to SECONDS, until it succeeds. Returns 1
# when it never did.
poll_until() {
    local seconds=$1 tenths
    shift
    for ((tenths = 0; tenths < seconds * 10; tenths++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Whether the window with the id WINDOW is gone or hidden. Fails the script, with
# xwininfo's words, when xwininfo cannot tell (it cannot reach the display, say).
window_hidden() {
    local info rc=0
    info=$(xwininfo -id "$1" 2>&1) || rc=$?
    if [ "$rc" -ne 0 ]; then
        grep -q 'No such window\|BadWindow' <<<"$info" && return 0
        fail "xwininfo -id $1 failed: $info"
    fi
    ! grep -q 'Map State: IsViewable' <<<"$info"
}

# Waits up to SECONDS for the window with the id WINDOW to be gone or hidden. Returns 1
# when it still shows.
wait_until_hidden() { poll_until "$2" window_hidden "$1"; }

# Presses KEY in WINDOW, where the key closes the window (the default button of a
# dialog's last page, say). Windows acts on the press, so the window may be gone by the
# time the release comes: the release then is not sent to it (an event sent to a window
# that no longer exists is an X error, BadWindow, which ends xdotool with a failure),
# and goes, as on Windows, nowhere in particular. Fails unless the window has gone
# within 30 s.
press_to_close() {
    local window=$1 key=$2 err
    xdotool keydown --window "$window" "$key" || fail "the press of $key did not reach window $window"
    if ! err=$(xdotool keyup --window "$window" "$key" 2>&1) && window_shown "$window"; then
        fail "the release of $key did not reach window $window, which is still there (xdotool: ${err:-no message})"
    fi
    wait_until_hidden "$window" 30 || fail "window $window still shows 30 s after $key"
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits up to SECONDS for the process PID to end. Returns 1 when it still runs; the
# caller collects its exit status with wait.
wait_for_exit() { poll_until "$2" process_ended "$1"; }

# The settings that every Wine program of a session runs with (scripts/wine-session.sh):
# a 64-bit prefix, no debugging output, no offer of Mono or Gecko, and no menu builder,
# which would copy the Start-menu shortcuts an installer makes into this machine's own
# desktop menu, outside the prefix.
wine_settings() {
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Waits until every Windows program of the prefix has ended and its wineserver has
# exited, so that the next Wine program finds the prefix as they left it (the registry
# written out) and starts a server of its own. `wineserver -w` returns once the server
# has let go of its lock, which it holds until its process ends, after it has removed its
# socket; a socket of the prefix that is still there belongs to a server that another
# program has just started, and is waited for as well, up to 60 s. A program that has not
# ended within 180 s (an uninstaller's copy of itself takes a few) fails the script.
wine_wait() {
    local socket tenths
    wine_server_wait
    socket=$(printf 'server-%x-%x/socket' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    for ((tenths = 0; tenths < 600; tenths++)); do
        compgen -G "/tmp/wine-*/$socket" >/dev/null || compgen -G "/tmp/.wine-$(id -u)/$socket" >/dev/null ||
            return 0
        sleep 0.1
        wine_server_wait
    done
    fail "a wineserver of $WINEPREFIX still runs after every program ended"
}

wine_server_wait() {
    local rc=0
    timeout 180 wineserver -w || rc=$?
    case $rc in
    0) ;;
    124) fail "the Windows programs of $WINEPREFIX still ran after 180 s (wineserver -w)" ;;
    *) fail "wineserver -w failed with status $rc for $WINEPREFIX" ;;
    esac
}

# Runs COMMAND, which runs a Windows program (`wine PROGRAM`, `timeout 120 wine PROGRAM`),
# and once more when it failed because its Wine client lost the prefix's server ("wine
# client error: ... Connection reset by peer"), as a client may when it starts just as the
# server, idle for its few seconds, exits. The retry waits for that server to go first. A
# program that fails by itself is not run again. The error output is shown after the run.
wine_retry() {
    local err rc=0
    err=$(mktemp "${TMPDIR:-/tmp}/pelquin-wine-err.XXXXXX")
    "$@" 2>"$err" || rc=$?
    cat "$err" >&2
    if [ "$rc" -ne 0 ] && grep -q '^wine client error' "$err"; then
        say "Wine's server went away under: $*; once more"
        wine_wait
        rc=0
        "$@" || rc=$?
    fi
    rm -f "$err"
    return "$rc"
}

# Starts the Windows build EXE under Wine as a Japanese user runs it, with Qt's log of
# the windows it makes in LOG (its category is qt.qpa.windows up to Qt 6.7 and
# qt.qpa.window from Qt 6.8 on), and waits up to 30 s for its main window. Sets
# pelquin_pid at once and pelquin_main (the main window's id) when the window came;
# returns 1 when it did not.
start_pelquin_exe() {
    LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEQT_LOGGING_RULES="qt.qpa.windows=true;qt.qpa.window=true" \
        WINEQT_FORCE_STDERR_LOGGING=1 wine "$1" 2>"$2" &
    pelquin_pid=$!
    # shellcheck disable=SC2034 # read by the scripts that start the program
    pelquin_main=$(wait_for_window '^Pelquin$' 30 "$pelquin_pid") || return 1
    sleep 1
}

# Prints "X Y", where on the screen the client area of the window Qt named NAME sits,
# from the LOG that start_pelquin_exe wrote. Returns 1 when the log has no such window.
client_origin() {
    local line
    line=$(grep -a "CreateWindowEx: returns .*name=\"$2\"" "$1" | tail -n 1)
    [[ $line =~ obtained\ geometry:\ QPoint\(([0-9-]+),([0-9-]+)\) ]] || return 1
    printf '%s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
}

# Generates the ja_JP.UTF-8 locale when this machine does not have it: Wine takes a
# process's ANSI code page and its own texts (title bars, its dialogs) from the locale.
need_japanese_locale() {
    locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8' && return 0
    say "generating the ja_JP.UTF-8 locale"
    as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}

# The value of NAME (PELQUIN_TITLE, PELQUIN_VERSION, PELQUIN_VENDOR, ...) in FILE, the
# identity file that CMake generates from the top CMakeLists.txt
# (cmake/pelquin_identity.txt.in). Fails when FILE has no such value.
pelquin_identity() {
    local file=$1 name=$2 value
    [ -f "$file" ] || fail "no identity file $file (made by CMake from cmake/pelquin_identity.txt.in)"
    value=$(sed -n "s/^$name=//p" "$file")
    [ -n "$value" ] || fail "$file names no $name"
    printf '%s\n' "$value"
}

# ctest counts a test that reports itself skipped, or that did not run, as no failure,
# and a GoogleTest run passes with cases that skipped themselves; every test here is
# meant to run, so any of them fails the run. REPORT is ctest's JUnit report, with
# each test's whole output.
every_test_ran() {
    local report=$1 missed
    [ -s "$report" ] || fail "ctest wrote no report to $report"
    missed=$(awk '/<testcase / {
                      match($0, /name="[^"]*"/)
                      name = substr($0, RSTART + 6, RLENGTH - 7)
                      if ($0 ~ /status="(notrun|disabled)"/) missed[name] = 1
                  }
                  /\[  SKIPPED \]/ { missed[name] = 1 }
                  END { for (name in missed) print name }' "$report" | sort)
    [ -z "$missed" ] || fail "tests skipped or not run: $(tr '\n' ' ' <<<"$missed")(see $report)"
}
