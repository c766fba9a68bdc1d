#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Clients that connect while others leave, as on a test display where a window manager
# starts while xprop polls for it: four at a time, 250 connections each, on the display
# the session gave (DISPLAY). Fails when any of them could not connect.
# Usage: clients_come_and_go.sh XPROP
set -eu
[ $# -eq 1 ] || { echo "usage: $0 XPROP" >&2; exit 2; }
xprop=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/pelquin-clients.XXXXXX")
trap 'rm -rf "$dir"' EXIT

connect() {
    failed=0
    i=0
    while [ "$i" -lt 250 ]; do
        if ! "$xprop" -root _NET_WM_NAME >/dev/null 2>"$dir/out.$1"; then
            failed=$((failed + 1))
            cat "$dir/out.$1" >>"$dir/errors"
        fi
        i=$((i + 1))
    done
    echo "$failed" >"$dir/failed.$1"
}
for n in 1 2 3 4; do connect "$n" & done
wait

total=0
for n in 1 2 3 4; do
    total=$((total + $(cat "$dir/failed.$n")))
done
if [ "$total" -gt 0 ]; then
    echo "$total of 1000 connections failed; the first error: $(head -n 1 "$dir/errors")" >&2
    exit 1
fi
echo "1000 of 1000 connections made"
