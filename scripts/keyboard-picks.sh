# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that drive Pelquin's main window from the keyboard, after
# scripts/lib.sh (press). The keyboard order, the lists' items and the places of the
# controls come from scripts/keyboard-table.tsv, which the keyboard_table test program
# writes from the program's own tables (a ctest fails when it is stale), so they describe
# the program built from this tree.
keyboard_table=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/keyboard-table.tsv
[ -r "$keyboard_table" ] || fail "$keyboard_table cannot be read"

# Field FIELD (1-based) of the control NAME's row of the table.
control_field() {
    awk -F '\t' -v field="$1" -v name="$2" '$1 == "control" && $2 == name { print $field; exit }' \
        "$keyboard_table"
}

# The place of the control NAME (AR_OM_0, ANS_AR5, ...) in the keyboard order: its row.
control_index() {
    local index
    index=$(control_field 3 "$1")
    [ -n "$index" ] || fail "$keyboard_table has no control $1"
    printf '%s\n' "$index"
}

# The place (0-based) of the item TEXT in the list NAME.
item_index() {
    local source index
    source=$(control_field 4 "$1")
    [ -n "$source" ] && [ "$source" != None ] || fail "$keyboard_table has no list $1"
    index=$(awk -F '\t' -v source="$source" -v text="$2" \
        '$1 == "item" && $2 == source && $4 == text { print $3; exit }' "$keyboard_table")
    [ -n "$index" ] || fail "$keyboard_table has no item '$2' of $source, the items of $1"
    printf '%s\n' "$index"
}

# "LEFT TOP WIDTH HEIGHT" in twips of NAME in the table's rows of KIND: the last four
# fields.
table_box() {
    local box
    box=$(awk -F '\t' -v kind="$1" -v name="$2" \
        '$1 == kind && $2 == name { print $(NF - 3), $(NF - 2), $(NF - 1), $NF; exit }' "$keyboard_table")
    [ -n "$box" ] || fail "$keyboard_table gives no place of $2"
    printf '%s\n' "$box"
}

# The place of the control NAME from the top-left corner of the main window's client
# area below the menu bar.
control_twips() { table_box control "$1"; }

# The place of the version window's widget NAME (cmdOK) from the top-left corner of
# the window's client area.
version_twips() { table_box version "$1"; }

# The control that has the focus: the window starts with it on the first row.
focused=0

# Tab on to the control NAME, which comes later in the keyboard order.
tab_to() {
    local target keys=()
    target=$(control_index "$1")
    [ "$target" -ge "$focused" ] || fail "$1 comes before the control with the focus"
    for ((k = focused; k < target; k++)); do keys+=(Tab); done
    [ ${#keys[@]} -eq 0 ] || press "${keys[@]}"
    focused=$target
}

# On to the list NAME and select its item TEXT. Lists start with nothing selected:
# Down selects the first item, so item n (0-based) is n + 1 presses away.
choose() {
    local n keys=()
    n=$(item_index "$1" "$2")
    tab_to "$1"
    for ((k = 0; k <= n; k++)); do keys+=(Down); done
    press "${keys[@]}"
}

# On to the button NAME and press it.
push() {
    tab_to "$1"
    press space
}
