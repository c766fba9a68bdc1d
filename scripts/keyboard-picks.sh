# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that drive Pelquin's main window from the keyboard, after
# scripts/lib.sh (press). The keyboard order and the places of the controls are read
# from the program's own tables: the control rows (core/controls.h, which are in
# keyboard order), the lists' items (core/colour_tables.h) and the windows' places of
# their controls (ui/main_form.cpp, ui/version_form.cpp), so a script follows a change
# of any of them. They describe the program built from this tree.
pelquin_sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The place of the control NAME (AR_OM_0, ANS_AR5, ...) in the keyboard order: its row.
control_index() {
    local index
    index=$(sed -n 's/^ *row(\([A-Z0-9_]*\),.*/\1/p' "$pelquin_sources/core/controls.h" |
        grep -nx -- "$1" | cut -d: -f1)
    [ -n "$index" ] || fail "core/controls.h has no control row $1"
    printf '%s\n' $((index - 1))
}

# The place (0-based) of the item TEXT in the list NAME: the list's rows name their
# item source, whose table in core/colour_tables.h (kDigitColours for DigitColours, and
# so on) gives the items in list order, each the first text of its entry.
item_index() {
    local source index
    source=$(sed -n "s/^ *row($1, *[A-Za-z]*, *\([A-Za-z]*\)).*/\1/p" "$pelquin_sources/core/controls.h")
    [ -n "$source" ] && [ "$source" != None ] || fail "core/controls.h has no list $1"
    index=$(awk -v table="k$source" -v text="$2" '
        !inside && index($0, " " table "{") + index($0, " " table " =") { inside = 1; next }
        inside && /^}/ { exit }
        inside {
            line = $0
            while (match(line, /"[^"]*"/)) {
                if (substr(line, RSTART + 1, RLENGTH - 2) == text) { print n + 0; exit }
                n++
                # An entry in braces is one item, named by its first text.
                if (line ~ /^ *\{/) break
                line = substr(line, RSTART + RLENGTH)
            }
        }' "$pelquin_sources/core/colour_tables.h")
    [ -n "$index" ] || fail "k$source in core/colour_tables.h has no item '$2'"
    printf '%s\n' "$index"
}

# "LEFT TOP WIDTH HEIGHT" of the control NAME in twips, from the top-left corner of
# the window's client area below the menu bar: its place in its frame plus the frame's.
control_twips() {
    local box
    box=$(awk -v name="$1" '
        match($0, /frame\("[^"]*", u"[^"]*", [0-9]+, [0-9]+,/) {
            split(substr($0, RSTART, RLENGTH), f, ", "); left = f[3]; top = f[4]
        }
        match($0, "control\\(Control::" name ", (nullptr|u\"[^\"]*\"), [0-9]+, [0-9]+, [0-9]+, [0-9]+") {
            split(substr($0, RSTART, RLENGTH), c, ", ")
            print left + c[3], top + c[4], c[5], c[6]; exit
        }' "$pelquin_sources/ui/main_form.cpp")
    [ -n "$box" ] || fail "ui/main_form.cpp gives no place of $1"
    printf '%s\n' "$box"
}

# "LEFT TOP WIDTH HEIGHT" in twips of the version window's widget MEMBER (m_cmdOK),
# from the window's top-left corner, as ui/version_form.cpp places it.
version_twips() {
    local box
    box=$(sed -n "s/.*$1->setGeometry(twipsRect(this, \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\))).*/\1 \2 \3 \4/p" \
        "$pelquin_sources/ui/version_form.cpp")
    [ -n "$box" ] || fail "ui/version_form.cpp gives no place of $1"
    printf '%s\n' "$box"
}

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
