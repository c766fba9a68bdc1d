#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program on a Wine desktop of its own and prints what it wrote.
#   on_wine_desktop.sh WINE NAME,WIDTHxHEIGHT PROGRAM [ARG...]
# Wine 8's explorer /desktop=... passed the program's output on, Wine 10's does not: the
# program writes into a file through the Windows command interpreter instead, and the
# file is printed once the desktop has ended. The arguments must need no quoting.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 WINE NAME,WIDTHxHEIGHT PROGRAM [ARG...]" >&2; exit 2; }
wine=$1 desktop=$2
shift 2
out=$(mktemp "${TMPDIR:-/tmp}/pelquin-desktop.XXXXXX")
trap 'rm -f "$out"' EXIT
windows() { printf 'Z:%s' "${1//\//\\}"; }
program=$(windows "$(realpath "$1")")
shift
status=0
"$wine" explorer "/desktop=$desktop" cmd /c "$program $* >$(windows "$out") 2>&1" || status=$?
cat "$out"
exit "$status"
