// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the main window that take the keyboard, one row each: the
// control's name, its kind and where a list's items come from. The rows are
// in keyboard order, so a control's place in that order is its row. The
// panels, the window, the tests' fake view and the benchmarks all name
// controls through the `Control` made from these rows; where the controls sit
// and what their captions say is the window's own table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace pelquin {

enum class ControlKind
{
    FixedList,    // accepts only picks from its items
    TypeableList, // shows an edit field as well, whose typed text is discarded
    Button,
    AnswerBox,
};

// Where a list's items come from; resolved to the tables by listItems().
enum class ItemSource
{
    None, // not a list
    DigitColours,
    ToleranceColours,
    RankCodes,
    ChipCharacters,
};

// Keyboard order, one row per control: name, kind, item source. Members of a
// control array are consecutive rows named NAME_0, NAME_1, ….
// clang-format off
#define PELQUIN_CONTROL_ROWS(row)                 \
    /* 4-band panel */                            \
    row(AR_OM_0, FixedList, DigitColours)         \
    row(AR_OM_1, FixedList, DigitColours)         \
    row(AR_OM_2, FixedList, DigitColours)         \
    row(AR_RANK2, TypeableList, ToleranceColours) \
    row(AR_RANK1, TypeableList, RankCodes)        \
    row(AR_SUM, Button, None)                     \
    row(AC_SUM, Button, None)                     \
    row(ANS_AR, AnswerBox, None)                  \
    row(ANS_AR_RK, AnswerBox, None)               \
    /* 5-band panel */                            \
    row(AR5_OM_0, FixedList, DigitColours)        \
    row(AR5_OM_1, FixedList, DigitColours)        \
    row(AR5_OM_2, FixedList, DigitColours)        \
    row(AR5_OM_3, FixedList, DigitColours)        \
    row(AR5_RANK2, FixedList, ToleranceColours)   \
    row(AR5_SUM, Button, None)                    \
    row(ANS_AR5, AnswerBox, None)                 \
    row(ANS_AR5_RK, AnswerBox, None)              \
    /* 3-character chip panel */                  \
    row(CR_OM_0, FixedList, ChipCharacters)       \
    row(CR_OM_1, FixedList, ChipCharacters)       \
    row(CR_OM_2, FixedList, ChipCharacters)       \
    row(CR_SUM, Button, None)                     \
    row(ANS_CR, AnswerBox, None)                  \
    /* 4-character chip panel */                  \
    row(CR4_OM_0, FixedList, ChipCharacters)      \
    row(CR4_OM_1, FixedList, ChipCharacters)      \
    row(CR4_OM_2, FixedList, ChipCharacters)      \
    row(CR4_OM_3, FixedList, ChipCharacters)      \
    row(CR4_SUM, Button, None)                    \
    row(ANS_CR4, AnswerBox, None)
// clang-format on

// Named after the controls they stand for, so AR_OM(i) is
// controlAt(Control::AR_OM_0, i).
enum class Control
{
#define PELQUIN_CONTROL_ENUMERATOR(name, kind, items) name,
    PELQUIN_CONTROL_ROWS(PELQUIN_CONTROL_ENUMERATOR)
#undef PELQUIN_CONTROL_ENUMERATOR
};

struct ControlRow
{
    Control control;
    std::string_view name; // as the window and the tests know it ("AR_OM_0")
    ControlKind kind;
    ItemSource items;
};

inline constexpr std::array kControlRows{
#define PELQUIN_CONTROL_ROW(name, kind, items)                                                     \
    ControlRow{Control::name, #name, ControlKind::kind, ItemSource::items},
    PELQUIN_CONTROL_ROWS(PELQUIN_CONTROL_ROW)
#undef PELQUIN_CONTROL_ROW
};

inline constexpr int kControlCount = static_cast<int>(kControlRows.size());

constexpr const ControlRow& controlRow(Control control)
{
    return kControlRows[static_cast<std::size_t>(control)];
}

constexpr std::string_view controlName(Control control)
{
    return controlRow(control).name;
}

constexpr Control controlAt(Control first, int index)
{
    return static_cast<Control>(static_cast<int>(first) + index);
}

// The control's index in its control array (2 for AR_OM_2), or -1 for a
// control of its own.
constexpr int memberIndex(Control control)
{
    const std::string_view name = controlName(control);
    const std::size_t last = name.size() - 1;
    if (name[last] < '0' || name[last] > '9' || name[last - 1] != '_')
        return -1;
    return name[last] - '0';
}

// One item of a list: its text and, for a digit colour, the digit attached.
struct ListItem
{
    std::string_view text;
    std::optional<int> digit;
};

// The items of a list, in list order.
std::span<const ListItem> listItems(ItemSource source);

namespace detail {

constexpr bool rowsAreWellFormed()
{
    for (std::size_t i = 0; i < kControlRows.size(); ++i) {
        const ControlRow& row = kControlRows[i];
        const bool isList =
            row.kind == ControlKind::FixedList || row.kind == ControlKind::TypeableList;
        if (isList != (row.items != ItemSource::None))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kControlRows[j].name == row.name)
                return false;
        }
        // A control array's members follow one another from 0, all alike.
        const int member = memberIndex(row.control);
        if (member > 0) {
            const ControlRow& previous = kControlRows[i - 1];
            const std::string_view stem = row.name.substr(0, row.name.size() - 1);
            if (memberIndex(previous.control) != member - 1 || !previous.name.starts_with(stem) ||
                previous.kind != row.kind || previous.items != row.items)
                return false;
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::rowsAreWellFormed(),
              "control names are unique, lists and only lists have items, and the members of a "
              "control array are consecutive rows alike");

} // namespace pelquin
