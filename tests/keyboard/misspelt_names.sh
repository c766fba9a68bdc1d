#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The check of the keyboard scripts' control names refuses each kind of slip,
# says where it is, and passes a script that names only what the rows have.
# Usage: misspelt_names.sh KEYBOARD_TABLE_PROGRAM
set -euo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A script that drives the window with LINE, and what the check must say of it
# ("" for a script it must pass).
# shellcheck disable=SC2016 # the lines are the script's, expanded when it runs
cases=(
    'push AR_SUMM|:6: push names AR_SUMM, which is no control row'
    'choose AR_OM_0 "黄 4"; push AR_OM_1|:6: push AR_OM_1: not a button'
    'choose AR5_RANK2 茶色|:6: choose AR5_RANK2: the list has no item '\''茶色'\'''
    'choose CR_SUM 4|:6: choose CR_SUM: not a list'
    'box=$(control_twips ANS_AR6)|:6: control_twips names ANS_AR6, which is no control row'
    'copy_answer ANS_CR5|:6: copy_answer names ANS_CR5, which is no control row'
    ': nothing named|sources keyboard-picks.sh but names no control'
    'choose AR_RANK1 "金、黒"; push AC_SUM # push AR_SUMM in a comment|'
)
for entry in "${cases[@]}"; do
    line=${entry%%|*}
    wanted=${entry#*|}
    script=$work/drive.sh
    # shellcheck disable=SC2016
    printf '%s\n' '. scripts/keyboard-picks.sh' 'copy_answer() {' '    local name=$1 wanted=$2' \
        '    tab_to "$name"' '}' "$line" >"$script"
    rc=0
    output=$("$checker" --scripts "$script" 2>&1) || rc=$?
    if [ -z "$wanted" ]; then
        [ "$rc" -eq 0 ] && continue
        echo "FAILED: '$line' is refused: $output"
    elif [ "$rc" -ne 0 ] && grep -qF -- "$wanted" <<<"$output"; then
        continue
    else
        echo "FAILED: '$line' gives exit $rc and '$output', not '$wanted'"
    fi
    failed=1
done
exit "$failed"
