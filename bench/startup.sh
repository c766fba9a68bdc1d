#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark: runs the main-window probe and the bare-window probe in
# turn (A B A B ...) after one warm-up run of each, all under one Xvfb server of
# its own (scripts/xvfb-session.sh),
# and prints the median time from launch to the first painted frame, from that
# frame until the window has finished loading what it left for after it, the
# median peak resident memory by then, and how the main window compares with
# the bare one. Then measures the real pelquin executable from outside (peak resident
# memory once its window is up) beside the bare probe measured the same way.
#
# With --windows the same is done for the Windows build: the probes' .exe files run
# under Wine (scripts/wine-session.sh: one Wine prefix, one Xvfb and one wineserver,
# kept running for the whole run as Windows keeps its own), under a Japanese locale;
# the measurement from outside is left out.
#
# Usage: bench/startup.sh [--windows] [pairs] [build-dir]
#   defaults: 10, build/release (build/windows with --windows)
# Fails only when a probe does not run or reports nothing, never on the figures.
set -euo pipefail

windows=""
if [ "${1:-}" = --windows ]; then
    windows=--windows
    shift
fi
pairs=${1:-10}
default_build=build/release
[ -z "$windows" ] || default_build=build/windows
build=${2:-$default_build}
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

if [ -z "${PELQUIN_BENCH_SESSION:-}" ]; then
    export PELQUIN_BENCH_SESSION=1
    session=xvfb-session.sh
    [ -z "$windows" ] || session=wine-session.sh
    exec "$here/../scripts/$session" "$here/startup.sh" $windows "$pairs" "$build"
fi

probe_a="$build/bench/pelquin_startup_probe"
probe_b="$build/bench/pelquin_startup_baseline"
program="$build/app/pelquin"
run=()
if [ -n "$windows" ]; then
    probe_a+=.exe
    probe_b+=.exe
    program=""
    run=(wine)
    # Wine's texts and the ANSI code page follow the locale, as for a Japanese user.
    export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
    # Qt's windows platform plugin identifies the graphics card through Direct3D 9
    # when it makes its first window (GpuDescription::detect). Under Wine on Xvfb
    # that starts wined3d on software OpenGL (llvmpipe), a third of a second in every
    # probe alike, which Windows does not pay; wined3d's GDI renderer answers the
    # same query at once. PELQUIN_BENCH_WINE_RENDERER=gl keeps Wine's default.
    renderer=${PELQUIN_BENCH_WINE_RENDERER:-gdi}
    if [ "$renderer" != gl ]; then
        wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /t REG_SZ /d "$renderer" /f \
            >/dev/null
    fi
    # Wine's server and its desktop process stay up between the runs.
    wineserver -w
    wineserver -p
fi
for exe in "$probe_a" "$probe_b"; do
    [ -f "$exe" ] || { echo "startup.sh: $exe is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; one of our own keeps its warning quiet.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

fail() {
    echo "startup.sh: $*" >&2
    tail -n 20 "$work/stderr" >&2 2>/dev/null || true
    exit 1
}

# One probe run; appends "launch_ms vmhwm_kib main_ms qapplication_ms
# window_build_ms show_to_frame_ms frame_to_ready_ms start_to_frame_ms" to the
# named file.
run_probe() {
    local exe=$1 out=$2 line
    line=$(PELQUIN_BENCH_LAUNCH_US=${EPOCHREALTIME/./} "${run[@]}" "$exe" 2>>"$work/stderr" |
        tr -d '\r') || fail "$exe failed"
    case "$line" in
        *launch_to_frame_ms=*vmhwm_kib=*) ;;
        *) fail "$exe printed no figures: '$line'" ;;
    esac
    awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
           print f["launch_to_frame_ms"], f["vmhwm_kib"], f["main_to_frame_ms"],
                 f["qapplication_ms"], f["window_build_ms"], f["show_to_frame_ms"],
                 f["frame_to_ready_ms"], f["kernel_start_to_frame_ms"] }' \
        <<<"$line" >>"$out"
}

median() { # column file
    sort -g -k"$1","$1" "$2" | awk -v c="$1" '{ v[NR] = $c }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

range() { # column file -> "min..max"
    sort -g -k"$1","$1" "$2" | awk -v c="$1" 'NR == 1 { lo = $c } { hi = $c } END { printf "%.1f..%.1f", lo, hi }'
}

run_probe "$probe_a" "$work/warmup"
run_probe "$probe_b" "$work/warmup"
for ((i = 0; i < pairs; i++)); do
    run_probe "$probe_a" "$work/a"
    run_probe "$probe_b" "$work/b"
done

a_ms=$(median 1 "$work/a");  b_ms=$(median 1 "$work/b")
a_kib=$(median 2 "$work/a"); b_kib=$(median 2 "$work/b")
a_main=$(median 3 "$work/a"); b_main=$(median 3 "$work/b")
phases() { printf '%.1f / %.1f / %.1f' "$(median 4 "$1")" "$(median 5 "$1")" "$(median 6 "$1")"; }

# Where the time before main() goes under Wine: from the launch to the Windows
# process's creation (Wine's launcher, loader and server), then from there to
# main() (loading the program and Wine's DLLs, static initialisers). On Linux the
# kernel's start time is the fork before the time stamp, in clock ticks: no split.
before_main() { # file
    awk '{ printf "%.2f %.2f\n", $1 - $8, $8 - $3 }' "$1" >"$1.before"
    printf '%.1f / %.1f' "$(median 1 "$1.before")" "$(median 2 "$1.before")"
}

echo "start-up probes${windows:+ under Wine (Direct3D renderer: $renderer)}, $pairs pairs after a warm-up, medians:"
awk -v am="$a_ms" -v bm="$b_ms" -v ak="$a_kib" -v bk="$b_kib" -v an="$a_main" -v bn="$b_main" \
    -v ar="$(range 1 "$work/a")" -v br="$(range 1 "$work/b")" \
    -v ap="$(phases "$work/a")" -v bp="$(phases "$work/b")" \
    -v ar2="$(median 7 "$work/a")" -v br2="$(median 7 "$work/b")" \
    -v ab="${windows:+$(before_main "$work/a")}" -v bb="${windows:+$(before_main "$work/b")}" 'BEGIN {
    printf "  launch to first frame:  main window %7.1f ms   bare window %7.1f ms   ratio %.3f  (target <= 1.15: %s)\n",
        am, bm, am / bm, (am / bm <= 1.15 ? "met" : "MISSED")
    printf "     spread (min..max):   main window %s ms   bare window %s ms\n", ar, br
    if (ab != "")
        printf "     launch to process start / process start to main():  main window %s ms   bare window %s ms\n", ab, bb
    printf "  main() to first frame:  main window %7.1f ms   bare window %7.1f ms   ratio %.3f\n",
        an, bn, an / bn
    printf "     QApplication / window built / shown to frame:  main window %s ms   bare window %s ms\n", ap, bp
    printf "  first frame to loaded:  main window %7.1f ms   bare window %7.1f ms\n", ar2, br2
    d = (ak - bk) / 1024
    printf "  peak resident memory:   main window %7.1f MiB  bare window %7.1f MiB  ratio %.3f  difference %+.1f MiB  (target <= +8 MiB: %s)\n",
        ak / 1024, bk / 1024, ak / bk, d, (d <= 8 ? "met" : "MISSED")
}'

# From outside: start the program, wait for its window to be mapped, let it
# paint, read its peak resident memory from /proc and end it.
window_peak_kib() { # exe [args]
    local pid kib waited=0
    "$@" 2>>"$work/stderr" >/dev/null &
    pid=$!
    if command -v xwininfo >/dev/null; then
        until xwininfo -name Pelquin >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || fail "$1 ended before its window showed"
            sleep 0.02
            waited=$((waited + 1))
            [ "$waited" -lt 1500 ] || { kill "$pid"; fail "no window from $1 within 30 s"; }
        done
    fi
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "$1 ended before it was measured"
    kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kib"
}

if [ -n "$windows" ]; then
    echo "measured from outside: not done under Wine"
elif [ -x "$program" ]; then
    for ((i = 0; i < pairs; i++)); do
        window_peak_kib "$program" >>"$work/outside_a"
        window_peak_kib "$probe_b" --stay >>"$work/outside_b"
    done
    oa=$(median 1 "$work/outside_a"); ob=$(median 1 "$work/outside_b")
    awk -v a="$oa" -v b="$ob" -v n="$pairs" 'BEGIN {
        d = (a - b) / 1024
        printf "measured from outside, %d pairs, medians:\n", n
        printf "  peak resident memory:   pelquin     %7.1f MiB  bare window %7.1f MiB  ratio %.3f  difference %+.1f MiB  (target <= +8 MiB: %s)\n",
            a / 1024, b / 1024, a / b, d, (d <= 8 ? "met" : "MISSED")
    }'
else
    echo "measured from outside: $program is not built, skipped"
fi
