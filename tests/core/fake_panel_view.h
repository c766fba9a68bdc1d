// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel view without a window: lists filled from the same tables the main
// window uses, answer boxes as plain texts, and a log of everything the
// panels asked the view to do, so a test can tell what was written, shown or
// focused and what was left alone. Hints are kept in a log of their own: they
// change nothing the other calls show.
#pragma once

#include "colour_tables.h"
#include "panel_view.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelquin::testing {

class FakePanelView final : public PanelView
{
public:
    enum class Call
    {
        SetFocus,
        ClearEditText,
        SetAnswer,
        ShowInformation,
    };

    struct Event
    {
        Call call;
        Control control;   // unused for ShowInformation
        std::string text;  // answer or message text
        std::string title; // message title
    };

    struct Message
    {
        std::string text;
        std::string title;
    };

    FakePanelView()
    {
        for (int i = 0; i < 3; ++i)
            fillDigits(controlAt(Control::AR_OM_0, i));
        for (int i = 0; i < 4; ++i)
            fillDigits(controlAt(Control::AR5_OM_0, i));
        for (Control c : {Control::AR_RANK2, Control::AR5_RANK2})
            for (const ToleranceColour& row : kToleranceColours)
                m_lists[index(c)].items.push_back({std::string(row.colour), 0});
        for (const RankCode& row : kRankCodes)
            m_lists[index(Control::AR_RANK1)].items.push_back({std::string(row.item), 0});
        for (int i = 0; i < 3; ++i)
            fillChip(controlAt(Control::CR_OM_0, i));
        for (int i = 0; i < 4; ++i)
            fillChip(controlAt(Control::CR4_OM_0, i));
    }

    // What the user does: selecting an item of a list. The caller then runs
    // the panel's handler, as the window's routing would.
    void select(Control list, int position)
    {
        List& l = m_lists[index(list)];
        l.selected = position;
        l.editText = position >= 0 ? l.items[static_cast<std::size_t>(position)].text : "";
    }

    // Selects the item with the given text; false when the list has none.
    bool selectText(Control list, std::string_view text)
    {
        const List& l = m_lists[index(list)];
        for (std::size_t i = 0; i < l.items.size(); ++i) {
            if (l.items[i].text == text) {
                select(list, static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    int itemCount(Control list) const
    {
        return static_cast<int>(m_lists[index(list)].items.size());
    }

    // Puts a text into an answer box without logging it, as if an earlier
    // calculation had written it.
    void preset(Control box, std::string_view text) { m_answers[index(box)] = std::string(text); }

    const std::string& answer(Control box) const { return m_answers[index(box)]; }

    // The text of the hint a box carries now, the whole hint, and the text of
    // every hint written into it, in order.
    const std::string& hint(Control box) const { return m_hints[index(box)].text; }
    const Hint& wholeHint(Control box) const { return m_hints[index(box)]; }
    std::vector<std::string> hintWrites(Control box) const
    {
        std::vector<std::string> out;
        for (const auto& [control, text] : m_hintLog)
            if (control == box)
                out.push_back(text);
        return out;
    }
    void clearHintLog() { m_hintLog.clear(); }

    const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

    std::vector<Message> messages() const
    {
        std::vector<Message> out;
        for (const Event& e : m_events)
            if (e.call == Call::ShowInformation)
                out.push_back({e.text, e.title});
        return out;
    }

    // Focus moves in order; empty when the panels never moved it.
    std::vector<Control> focusMoves() const { return controlsOf(Call::SetFocus); }

    // Texts written into one answer box, in order (the empty text clears it).
    std::vector<std::string> answerWrites(Control box) const
    {
        std::vector<std::string> out;
        for (const Event& e : m_events)
            if (e.call == Call::SetAnswer && e.control == box)
                out.push_back(e.text);
        return out;
    }

    std::vector<Control> clearedEditTexts() const { return controlsOf(Call::ClearEditText); }

    // True when no logged call names any of the given controls.
    bool untouched(std::span<const Control> controls) const
    {
        for (const Event& e : m_events) {
            if (e.call == Call::ShowInformation)
                continue;
            for (Control c : controls)
                if (e.control == c)
                    return false;
        }
        return true;
    }

    // PanelView
    int selectedIndex(Control list) const override { return m_lists[index(list)].selected; }

    std::string selectedText(Control list) const override
    {
        const List& l = m_lists[index(list)];
        return l.selected >= 0 ? l.items[static_cast<std::size_t>(l.selected)].text : std::string();
    }

    int selectedData(Control list) const override
    {
        const List& l = m_lists[index(list)];
        return l.selected >= 0 ? l.items[static_cast<std::size_t>(l.selected)].data : 0;
    }

    void setFocus(Control list) override { m_events.push_back({Call::SetFocus, list, {}, {}}); }

    std::string editText(Control list) const override { return m_lists[index(list)].editText; }

    void clearEditText(Control list) override
    {
        List& l = m_lists[index(list)];
        l.selected = -1;
        l.editText.clear();
        m_events.push_back({Call::ClearEditText, list, {}, {}});
    }

    void setAnswer(Control box, std::string_view text) override
    {
        m_answers[index(box)] = std::string(text);
        m_events.push_back({Call::SetAnswer, box, std::string(text), {}});
    }

    void setHint(Control box, const Hint& hint) override
    {
        m_hints[index(box)] = hint;
        m_hintLog.emplace_back(box, hint.text);
    }

    void showInformation(std::string_view text, std::string_view title) override
    {
        m_events.push_back(
            {Call::ShowInformation, Control::AR_OM_0, std::string(text), std::string(title)});
    }

private:
    struct Item
    {
        std::string text;
        int data;
    };

    struct List
    {
        std::vector<Item> items;
        int selected = -1;
        std::string editText;
    };

    static std::size_t index(Control c) { return static_cast<std::size_t>(c); }

    void fillDigits(Control list)
    {
        for (const DigitColour& row : kDigitColours)
            m_lists[index(list)].items.push_back({std::string(row.text), row.digit});
    }

    void fillChip(Control list)
    {
        for (std::string_view ch : kChipCharacters)
            m_lists[index(list)].items.push_back({std::string(ch), 0});
    }

    std::vector<Control> controlsOf(Call call) const
    {
        std::vector<Control> out;
        for (const Event& e : m_events)
            if (e.call == call)
                out.push_back(e.control);
        return out;
    }

    std::array<List, kControlCount> m_lists{};
    std::array<std::string, kControlCount> m_answers{};
    std::vector<Event> m_events;
    std::array<Hint, kControlCount> m_hints{};
    std::vector<std::pair<Control, std::string>> m_hintLog;
};

} // namespace pelquin::testing
