// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two chip-resistor panels: 3-character and 4-character printed codes.
// Without R or L the last position is the multiplier exponent; R or L in any
// position is the decimal point, and L also multiplies by 10^6. At most one
// position may hold R or L.
#pragma once

#include "panel_view.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelquin {

inline constexpr std::string_view kMissingPositionMessage = "選択していない桁があります";
inline constexpr std::string_view kSecondMarkerMessage =
    "RまたはLがすでに選択済みです、一つのみ選択可能です";

// The behaviour both chip panels share, over N position lists.
template <int N> class ChipCodePanel
{
public:
    ChipCodePanel(PanelView& view, Control firstList, Control answer)
        : m_view(view), m_firstList(firstList), m_answer(answer)
    {
    }

    void positionPicked(int index);
    void calculate();
    // The user typed into the answer box: its hint no longer describes it.
    void answerEdited();

    const std::array<std::string, N>& storedTexts() const { return m_str; }
    const std::array<bool, N>& markerFlags() const { return m_flg; }
    const std::array<std::int16_t, N>& listPositions() const { return m_idx; }

private:
    Control list(int index) const { return controlAt(m_firstList, index); }
    bool listShowsMarker(int index) const;
    void clearAnswer();

    PanelView& m_view;
    Control m_firstList;
    Control m_answer;
    std::array<std::string, N> m_str{};  // digit text, or "." for R/L
    std::array<bool, N> m_flg{};         // true where the stored text is the point
    std::array<std::int16_t, N> m_idx{}; // list position last picked
};

extern template class ChipCodePanel<3>;
extern template class ChipCodePanel<4>;

class ThreeCharChipPanel
{
public:
    explicit ThreeCharChipPanel(PanelView& view) : m_panel(view, Control::CR_OM_0, Control::ANS_CR)
    {
    }

    void CR_OM_Click(int index) { m_panel.positionPicked(index); }
    void CR_SUM_Click() { m_panel.calculate(); }
    void ANS_CR_Edited() { m_panel.answerEdited(); }

    const std::array<std::string, 3>& CR_STR() const { return m_panel.storedTexts(); }
    const std::array<bool, 3>& CR_FLG() const { return m_panel.markerFlags(); }
    const std::array<std::int16_t, 3>& CR_IDX() const { return m_panel.listPositions(); }

private:
    ChipCodePanel<3> m_panel;
};

class FourCharChipPanel
{
public:
    explicit FourCharChipPanel(PanelView& view) : m_panel(view, Control::CR4_OM_0, Control::ANS_CR4)
    {
    }

    void CR4_OM_Click(int index) { m_panel.positionPicked(index); }
    void CR4_SUM_Click() { m_panel.calculate(); }
    void ANS_CR4_Edited() { m_panel.answerEdited(); }

    const std::array<std::string, 4>& CR4_STR() const { return m_panel.storedTexts(); }
    const std::array<bool, 4>& CR4_FLG() const { return m_panel.markerFlags(); }
    const std::array<std::int16_t, 4>& CR4_IDX() const { return m_panel.listPositions(); }

private:
    ChipCodePanel<4> m_panel;
};

} // namespace pelquin
