#!/usr/bin/env bats

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/keyboard-picks.sh over its table: the keys it presses for a control
# and an item, the places it reads, and how it fails. xdotool is a stand-in
# that writes down the keys.

load '/usr/lib/bats/bats-support/load'
load '/usr/lib/bats/bats-assert/load'

setup() {
    sources=$(cd "$BATS_TEST_DIRNAME/../.." && pwd)
    mkdir -p "$BATS_TEST_TMPDIR/bin"
    printf '#!/bin/sh\nshift 3\necho "$*" >>"%s"\n' "$BATS_TEST_TMPDIR/keys" >"$BATS_TEST_TMPDIR/bin/xdotool"
    chmod +x "$BATS_TEST_TMPDIR/bin/xdotool"
    PATH=$BATS_TEST_TMPDIR/bin:$PATH
    # shellcheck source=scripts/lib.sh
    . "$sources/scripts/lib.sh"
    # shellcheck source=scripts/keyboard-picks.sh
    . "$sources/scripts/keyboard-picks.sh"
}

keys() { cat "$BATS_TEST_TMPDIR/keys"; }

@test "a list's item is as many Downs from nothing selected as its place plus one" {
    choose AR_OM_0 "黄 4"
    assert_equal "$(keys)" "Down Down Down Down Down"
}

@test "the Tabs to a control are the rows between, from where the focus is" {
    choose AR_RANK1 "金、黒"
    push AC_SUM
    assert_equal "$(keys)" "Tab Tab Tab Tab
Down Down Down Down
Tab Tab
space"
}

@test "each panel's controls are found in keyboard order" {
    local name wanted
    while read -r name wanted; do
        assert_equal "$(control_index "$name")" "$wanted"
    done <<'CASES'
AR_OM_0 0
ANS_AR_RK 8
AR5_OM_0 9
CR_OM_0 17
CR4_OM_0 22
ANS_CR4 27
CASES
}

@test "places are the twips of the control in the client area and of OK in the version window" {
    # ANS_AR5 sits at 6720, 1440 in the 5-band frame, which is at 120, 1920.
    assert_equal "$(control_twips ANS_AR5)" "6840 3360 1455 375"
    assert_equal "$(version_twips cmdOK)" "4800 1440 1380 345"
}

@test "a slip fails with what is missing, and picks nothing" {
    local call message
    while IFS='|' read -r call message; do
        rm -f "$BATS_TEST_TMPDIR/keys"
        run bash -c "set -euo pipefail; . '$sources/scripts/lib.sh'
            . '$sources/scripts/keyboard-picks.sh'; $call" </dev/null
        assert_failure
        assert_output --partial "$message"
        run grep -sE 'Down|space' "$BATS_TEST_TMPDIR/keys"
        assert_failure
    done <<'CASES'
push AR_SUMM|has no control AR_SUMM
choose AR_SUM 1|has no list AR_SUM
choose AR_OM_0 "黄 5"|has no item '黄 5' of DigitColours, the items of AR_OM_0
control_twips ANS_AR6|gives no place of ANS_AR6
version_twips m_cmdOK|gives no place of m_cmdOK
tab_to AR5_SUM; push AR_SUM|AR_SUM comes before the control with the focus
CASES
}

@test "without its table it fails at once" {
    mkdir -p "$BATS_TEST_TMPDIR/scripts"
    cp "$sources/scripts/lib.sh" "$sources/scripts/keyboard-picks.sh" "$BATS_TEST_TMPDIR/scripts/"
    run bash -c ". '$BATS_TEST_TMPDIR/scripts/lib.sh'; . '$BATS_TEST_TMPDIR/scripts/keyboard-picks.sh'; echo sourced"
    assert_failure
    assert_output --partial "keyboard-table.tsv cannot be read"
    refute_output --partial sourced
}
