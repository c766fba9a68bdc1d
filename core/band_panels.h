// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two colour-band panels: the 4-band panel (resistance or capacitance,
// tolerance or two-colour rank) and the 5-band panel (resistance).
#pragma once

#include "panel_view.h"
#include "unit_range.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelquin {

inline constexpr std::string_view kMissingBandMessage = "選択していない色帯があります";

class FourBandPanel
{
public:
    explicit FourBandPanel(PanelView& view) : m_view(view) {}

    void AR_OM_Click(int index);
    void AR_SUM_Click();
    void AC_SUM_Click();
    void AR_RANK2_Click();
    void AR_RANK1_Click();
    // Typed characters never reach the edit fields: the replacement is 0.
    int AR_RANK2_KeyPress(int keyAscii);
    int AR_RANK1_KeyPress(int keyAscii);
    // The user typed into the answer box: its hint no longer describes it.
    void ANS_AR_Edited();

    // Digit value last stored for each band; starts at 0 with nothing picked.
    const std::array<double, 3>& AR_VAL() const { return m_AR_VAL; }

private:
    void showAnswer(Measure measure, const std::optional<std::string>& text);
    void updateHint();

    PanelView& m_view;
    std::array<double, 3> m_AR_VAL{};
    // What ANS_AR shows as the panel wrote it, so that a tolerance pick can
    // renew its hint; nothing once it is cleared or typed over.
    std::optional<Measure> m_shown;
};

class FiveBandPanel
{
public:
    explicit FiveBandPanel(PanelView& view) : m_view(view) {}

    void AR5_OM_Click(int index);
    void AR5_SUM_Click();
    void AR5_RANK2_Click();
    void ANS_AR5_Edited();

    const std::array<double, 4>& AR5_VAL() const { return m_AR5_VAL; }

private:
    void updateHint();

    PanelView& m_view;
    std::array<double, 4> m_AR5_VAL{};
    bool m_shown = false; // ANS_AR5 shows the panel's answer
};

} // namespace pelquin
