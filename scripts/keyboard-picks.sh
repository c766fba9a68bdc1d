# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that drive a Pelquin window from the keyboard. They
# define press KEY... (xdotool with their own options) before using these.

# Lists start with nothing selected: Down selects the first item, so item n
# (0-based) is n + 1 presses away.
pick() {
    local n=$1 keys=()
    for ((k = 0; k <= n; k++)); do keys+=(Down); done
    press "${keys[@]}"
}
# On by N fields (default 1) in the keyboard order.
next() {
    local keys=()
    for ((k = 0; k < ${1:-1}; k++)); do keys+=(Tab); done
    press "${keys[@]}"
}
