#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shows that the README's two commands work on a fresh Debian system: makes a minimal
# system of the release (debootstrap --variant=minbase) in a chroot, copies this clone into
# it, runs the test command there as root (`scripts/test.sh`, in its two parts: the Linux
# stages, then the Windows stages), then the run command once (`scripts/run.sh`) under Xvfb,
# checks that the Pelquin window appears and closes it from its menu. Each part is run and
# reported even when one before it failed; the run fails when any part did.
#
#   scripts/fresh-machine-ci.sh [SUITE [PART...]]    as root; .ci/run calls it
#
# SUITE is a Debian release's code name: trixie (Debian 13, the default) or bookworm
# (Debian 12); forky (testing) is tried by hand. PARTs are linux (`scripts/test.sh linux`),
# windows (`scripts/test.sh windows`) and run (the run command), all three by default.
#
# The mirror and its suites (updates and security too) are read from this machine's apt
# configuration; a release it does not list takes the same mirrors as the machine's own
# release, with that release's name in the suites (bookworm-security becomes
# trixie-security). Kept in $PELQUIN_CACHE (default /var/cache/pelquin), which the chroot
# sees at the same path:
#   chroot/debian-SUITE-minbase-ARCH-DATE.tar.gz   the base system, made anew each day
#   chroot/debs-SUITE/   the chroot's /var/cache/apt/archives: downloads only, every
#                   package is still installed by the README command itself
# The chroot is made in $PELQUIN_CHROOT_WORK (default /var/tmp/pelquin-fresh-machine) and
# removed afterwards, also after a failure or a signal; what a killed run left there is
# removed first. Its mounts are made in a mount and PID namespace of their own, so they are
# never seen outside it and go, with every process started in the chroot, when it ends.
# Each part's output is kept in build/fresh-machine-logs/SUITE-PART.log of this clone, and
# a failed part's digest (the lines that name a failure, and the end) is added to
# build/fresh-machine-logs/failures.txt, which .ci/run prints last.
# shellcheck disable=SC2317 # the clean-up functions run from traps
set -euo pipefail

suite=${1:-trixie}
parts=("${@:2}")
[ ${#parts[@]} -gt 0 ] || parts=(linux windows run)
cache=${PELQUIN_CACHE:-/var/cache/pelquin}
work=${PELQUIN_CHROOT_WORK:-/var/tmp/pelquin-fresh-machine}
root=$work/root
clone=/root/pelquin # where the clone goes in the chroot: root's home, as a user clones
logs=$(cd "$(dirname "$0")/.." && pwd)/build/fresh-machine-logs

# shellcheck source=scripts/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
say() { printf '\n#### fresh machine %s: %s\n' "$(date -u +%H:%M:%S)" "$*"; }
fail() {
    printf '\n#### fresh machine: FAILED: %s\n' "$*" >&2
    exit 1
}

# Mount points at or below $1 in this mount namespace, the last mounted first.
mounts_under() {
    awk -v dir="$1" '{ m = $5; gsub(/\\040/, " ", m)
                       if (m == dir || index(m, dir "/") == 1) print m }' /proc/self/mountinfo | tac
}

# Removes a chroot tree, never through a mount: whatever is still mounted below it is
# unmounted first, and when something stays mounted nothing is removed.
remove_tree() {
    local dir=$1 m left
    [ -e "$dir" ] || return 0
    while read -r m; do
        [ -n "$m" ] || continue
        echo "unmounting $m"
        umount "$m" || umount -l "$m" || true
    done <<<"$(mounts_under "$dir")"
    left=$(mounts_under "$dir")
    if [ -n "$left" ]; then
        echo "still mounted below $dir, so it is not removed: ${left//$'\n'/ }" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

# The other processes that have file $1 open, with their commands.
holders() {
    local fd pid
    for fd in /proc/[0-9]*/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$1" ] || continue
        pid=${fd#/proc/}
        pid=${pid%%/*}
        if [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ]; then continue; fi
        printf '\n  %s: %s' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# What a failed part's log says of its failure: the lines that name one, then the log's
# end. .ci/run prints these last, since a CI log is often read from its end only.
digest() {
    local log=$1 title=$2
    printf '\n==== %s; its whole output: %s\n' "$title" "$log"
    echo "---- the last step it began: $(grep -a '^==== ' "$log" | tail -n 1)"
    echo "---- lines that name a failure (the last 40):"
    grep -a -n -E 'FAILED|\(Failed\)|\*\*\*|ERROR|Error|error:|^E: |fail(ed|s)?:' "$log" |
        tail -n 40 || true
    echo "---- the last 25 lines:"
    tail -n 25 "$log"
}

# Runs PART in the chroot (through in_chroot) and keeps its output in
# $logs/SUITE-PART.log; adds its outcome to results and, when it failed, sets failed and
# adds its digest to $logs/failures.txt.
results=()
failed=0
run_part() {
    local part=$1 command start log rc
    case $part in
    linux | windows) command="scripts/test.sh $part" ;;
    run) command="scripts/xvfb-session.sh scripts/fresh-machine-ci.sh --window-check" ;;
    esac
    say "$part, in the chroot: cd ~/pelquin && $command"
    start=$(date +%s)
    log=$logs/$suite-$part.log
    # Its output is kept too, by a tee in the chroot, which has ended when the part has.
    rc=0
    in_chroot /bin/bash -c "set -o pipefail; cd ~/pelquin && $command 2>&1 | tee ~/part.log" ||
        rc=$?
    cp "$root/root/part.log" "$log" || true
    if [ "$rc" -eq 0 ]; then
        results+=("$part: passed in $(($(date +%s) - start)) s")
    else
        results+=("$part: FAILED after $(($(date +%s) - start)) s ($command)")
        failed=1
        digest "$log" "$suite, $part: FAILED ($command)" >>"$logs/failures.txt"
    fi
}

# Runs a command in a mount and PID namespace of its own, in the background so that a
# signal is handled at once; the namespace's first process is told to stop on cleanup.
isolated=
run_isolated() {
    unshare --mount --propagation private --pid --fork --kill-child -- "$@" &
    isolated=$!
    local rc=0
    wait "$isolated" || rc=$?
    isolated=
    return "$rc"
}

stop_isolated() {
    [ -n "$isolated" ] || return 0
    local first='' n
    read -r first _ <"/proc/$isolated/task/$isolated/children" 2>/dev/null || true
    [ -z "$first" ] || kill -TERM "$first" 2>/dev/null || true
    for ((n = 0; n < 30; n++)); do
        kill -0 "$isolated" 2>/dev/null || break
        sleep 1
    done
    # unshare sends SIGKILL to the namespace's first process when it ends, and that ends
    # every process in the namespace.
    kill -KILL "$isolated" 2>/dev/null || true
    wait "$isolated" 2>/dev/null || true
    isolated=
}

cleanup() {
    local rc=$?
    trap '' INT TERM
    stop_isolated
    if [ -d "$root$clone/build/fresh-machine" ]; then
        rm -rf "$src/build/fresh-machine-$suite"
        mkdir -p "$src/build"
        cp -r "$root$clone/build/fresh-machine" "$src/build/fresh-machine-$suite" || true
    fi
    say "removing the chroot $work"
    remove_tree "$work" || rc=1
    if [ "$rc" -eq 0 ]; then
        say "passed on a fresh $suite: ${parts[*]}"
    else
        printf '\n#### fresh machine: FAILED (status %s)\n' "$rc" >&2
    fi
    exit "$rc"
}

# The first process of the namespace: mounts what the tests need, runs the two README
# commands in the chroot and unmounts again, the last mount first.
mounted=()
step=
inside() {
    unmount_all() {
        local rc=$? i left done=''
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
            done+=" ${mounted[i]#"$root"}"
        done
        say "unmounted:$done"
        mounted=()
        left=$(mounts_under "$root")
        if [ -n "$left" ]; then
            echo "left mounted: ${left//$'\n'/ }" >&2
            exit 1
        fi
        exit "$rc"
    }
    on_signal() {
        [ -z "$step" ] || kill -TERM "$step" 2>/dev/null || true
        exit 143
    }
    trap unmount_all EXIT
    trap on_signal INT TERM
    mnt() {
        mount "$@"
        mounted+=("${*: -1}")
    }

    mkdir -p "$root$cache"
    mnt -t proc proc "$root/proc"
    mnt -t sysfs -o ro sysfs "$root/sys"
    mnt --bind /dev "$root/dev"
    mnt --bind /dev/pts "$root/dev/pts"
    mnt -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
    mnt -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
    mnt --bind "$cache" "$root$cache"
    mnt --bind "$cache/chroot/debs-$suite" "$root/var/cache/apt/archives"
    say "mounted in the chroot: ${mounted[*]#"$root"}"

    # The environment of a new login: nothing of the caller's but the cache's place.
    in_chroot() {
        chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            ${PELQUIN_CACHE:+PELQUIN_CACHE="$PELQUIN_CACHE"} "$@" &
        step=$!
        local rc=0
        wait "$step" || rc=$?
        step=
        return "$rc"
    }

    local part
    results=()
    failed=0
    for part in "${parts[@]}"; do
        run_part "$part"
    done
    say "on a fresh $suite:"
    printf '  %s\n' "${results[@]}"

    # The download cache is kept between runs; what the mirror no longer has goes.
    in_chroot apt-get autoclean -qq || echo "warning: apt-get autoclean failed in the chroot" >&2
    [ "$failed" -eq 0 ] || fail "on the fresh $suite: ${results[*]}"
}

# In the chroot, on an Xvfb display: starts the run command, waits for its window, looks
# at it, photographs it and ends the program with its own 終了 entry.
window_check() {
    cd "$(dirname "$0")/.."
    local out=build/fresh-machine window='' waited=0 rc=0 geometry start
    mkdir -p "$out"
    start=$(date +%s)
    scripts/run.sh &
    local pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    # The run command builds first: wait for as long as it goes on.
    if ! window=$(wait_for_window '^Pelquin$' 1800 "$pid"); then
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || rc=$?
            fail "scripts/run.sh ended with status $rc before a Pelquin window appeared"
        fi
        fail "no Pelquin window after $(($(date +%s) - start))s"
    fi
    waited=$(($(date +%s) - start))
    sleep 1 # its first paint
    geometry=$(xwininfo -id "$window")
    grep -q 'Map State: IsViewable' <<<"$geometry" || fail "the Pelquin window is not viewable"
    say "Pelquin window $window after ${waited}s:" \
        "$(grep -E 'Absolute upper-left|Width|Height' <<<"$geometry" | tr -s ' \n' ' ')"
    import -window "$window" "png:$out/pelquin-window.png"
    echo "photographed: $clone/$out/pelquin-window.png ($(identify -format '%wx%h' "$out/pelquin-window.png"))"

    # 終了 is the first entry of the menu bar, at the window's top left.
    xdotool mousemove --window "$window" 12 10 click 1
    for ((waited = 0; waited < 20; waited++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    kill -0 "$pid" 2>/dev/null && fail "Pelquin did not end after a click on 終了"
    rc=0
    wait "$pid" || rc=$?
    trap - EXIT
    [ "$rc" -eq 0 ] || fail "Pelquin ended with status $rc after 終了"
    say "Pelquin ended by its 終了 entry, status 0"
}

main() {
    [ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a chroot and mounts file systems in it"
    case $cache:$work in
    /*:/*) ;;
    *) fail "PELQUIN_CACHE and PELQUIN_CHROOT_WORK must be absolute paths" ;;
    esac
    src=$(cd "$(dirname "$0")/.." && pwd)
    mkdir -p "$logs"
    rm -f "$logs/$suite"-*.log

    local part release sources mirror arch base own
    for part in "${parts[@]}"; do
        case $part in
        linux | windows | run) ;;
        *) fail "unknown part '$part' (linux, windows, run)" ;;
        esac
    done
    case $suite in
    bookworm) release=12 ;;
    trixie) release=13 ;;
    forky) release=forky/sid ;; # testing names itself so until its release
    *) fail "unknown suite '$suite' (trixie, bookworm or forky)" ;;
    esac

    sources=$(apt_sources |
        awk -F '\t' -v s="$suite" '$3 == s || index($3, s "-") == 1 { print $2, $3, $4 }')
    local origin="this machine's apt configuration"
    if [ -z "$sources" ]; then
        origin="this machine's apt configuration, renamed from its own release"
        own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
        [ -n "$own" ] || fail "this machine's release has no code name in /etc/os-release"
        sources=$(apt_sources | awk -F '\t' -v own="$own" -v s="$suite" '
            $3 == own || index($3, own "-") == 1 { print $2, s substr($3, length(own) + 1), $4 }')
    fi
    mirror=$(awk -v s="$suite" '$2 == s { print $1; exit }' <<<"$sources")
    [ -n "$mirror" ] || fail "this machine's apt configuration has no source for '$suite' nor for its own release"
    say "sources for the chroot, from $origin:"
    awk '{ print "  deb", $0 }' <<<"$sources"

    mkdir -p "$cache/chroot/debs-$suite" "$cache/chroot/debootstrap" "$(dirname "$work")"
    exec 9>"$cache/chroot/lock"
    # Every process of a run holds the lock, so no run removes a chroot another one is using.
    if ! flock -n 9; then
        say "another run holds $cache/chroot/lock: waiting up to 20 minutes for it"
        flock -w 1200 9 ||
            fail "$cache/chroot/lock is still held, by:$(holders "$cache/chroot/lock" | head -n 11)"
    fi
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    if [ -e "$work" ]; then
        say "removing what an earlier run left in $work"
        remove_tree "$work" || fail "cannot remove $work"
    fi
    mkdir -p "$root"

    arch=$(dpkg --print-architecture)
    base=$cache/chroot/debian-$suite-minbase-$arch-$(date -u +%Y%m%d).tar.gz
    if [ -f "$base" ]; then
        say "base system from $base"
        tar --numeric-owner -C "$root" -xzf "$base"
    else
        if ! command -v debootstrap >/dev/null; then
            say "installing debootstrap"
            apt_get update -qq
            apt_get install -y -qq --no-install-recommends debootstrap
        fi
        say "making the base system: debootstrap --variant=minbase $suite $root $mirror"
        run_isolated debootstrap --variant=minbase --cache-dir="$cache/chroot/debootstrap" \
            "$suite" "$root" "$mirror" || fail "debootstrap failed"
        [ -z "$(mounts_under "$root")" ] || fail "debootstrap left mounts below $root"
        tar --numeric-owner -C "$root" -czf "$base.part" .
        mv "$base.part" "$base"
        find "$cache/chroot" -maxdepth 1 -name "debian-$suite-minbase-$arch-*.tar.gz" \
            ! -path "$base" -print -delete
        say "base system kept as $base ($(du -h "$base" | cut -f1))"
    fi
    case $(cat "$root/etc/debian_version") in
    "$release" | "$release".*) ;;
    *) fail "the base system is Debian $(cat "$root/etc/debian_version"), not $release" ;;
    esac

    # The machine's own apt settings for reaching its mirror, nothing else of its set-up.
    awk '{ print "deb", $0 }' <<<"$sources" >"$root/etc/apt/sources.list"
    apt-config dump |
        grep -E '^Acquire::(Check-Valid-Until|Check-Date|(http|https|ftp)::Proxy)[ :]' \
            >"$root/etc/apt/apt.conf.d/01mirror" || true
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Packages do not start their services in the chroot.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"

    say "copying the clone $src to $clone in the chroot (build folders left out)"
    mkdir -p "$root$clone"
    tar -C "$src" --exclude=./build --exclude=./.cache -cf - . | tar -C "$root$clone" -xf -

    run_isolated "$src/scripts/fresh-machine-ci.sh" --inside "$suite" "${parts[@]}"
}

# Sourced (by the scripts' tests), it only defines its functions.
if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    return 0
fi

# One block, read whole before it runs: a run goes on as it began when the file changes.
{
    case ${1:-} in
    --inside)
        suite=$2
        parts=("${@:3}")
        inside
        ;;
    --window-check) window_check ;;
    -*)
        echo "usage: $0 [SUITE [PART...]]" >&2
        exit 2
        ;;
    *) main ;;
    esac
    exit
}
