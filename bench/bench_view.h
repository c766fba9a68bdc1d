// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel view over plain arrays, for timing the panels without any window:
// selections are set directly, answers are kept as strings, a message box
// only counts. Small on purpose, so the figures are the panels' own cost.
#pragma once

#include "colour_tables.h"
#include "panel_view.h"

#include <array>
#include <string>
#include <string_view>

namespace pelquin::bench {

class BenchView final : public PanelView
{
public:
    // Selects a digit-colour item (its text and its digit) in a band list.
    void pickColour(Control list, int digit)
    {
        Slot& s = slot(list);
        s.index = digit;
        s.text = kDigitColours[static_cast<std::size_t>(digit)].text;
        s.data = kDigitColours[static_cast<std::size_t>(digit)].digit;
    }

    // Selects a chip character by its position in the character list.
    void pickCharacter(Control list, int position)
    {
        Slot& s = slot(list);
        s.index = position;
        s.text = kChipCharacters[static_cast<std::size_t>(position)];
        s.data = 0;
    }

    void setEdit(Control list, std::string_view text) { slot(list).edit = text; }

    const std::string& answer(Control box) const { return slot(box).answer; }
    int messages() const { return m_messages; }

    int selectedIndex(Control list) const override { return slot(list).index; }
    std::string selectedText(Control list) const override { return std::string(slot(list).text); }
    int selectedData(Control list) const override { return slot(list).data; }
    void setFocus(Control) override {}
    std::string editText(Control list) const override { return slot(list).edit; }
    void clearEditText(Control list) override { slot(list).edit.clear(); }
    void setAnswer(Control box, std::string_view text) override { slot(box).answer.assign(text); }
    void setHint(Control box, const Hint& hint) override { slot(box).hint = hint.text; }
    void showInformation(std::string_view, std::string_view) override { ++m_messages; }

private:
    struct Slot
    {
        int index = -1;
        std::string_view text;
        int data = 0;
        std::string edit;
        std::string answer;
        std::string hint;
    };

    Slot& slot(Control c) { return m_slots[static_cast<std::size_t>(c)]; }
    const Slot& slot(Control c) const { return m_slots[static_cast<std::size_t>(c)]; }

    std::array<Slot, kControlCount> m_slots{};
    int m_messages = 0;
};

} // namespace pelquin::bench
