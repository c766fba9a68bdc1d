// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band_panels.h"

#include "colour_tables.h"
#include "number_text.h"

#include <optional>
#include <span>
#include <string>

namespace pelquin {

namespace {

// A band pick stores the item's digit; the value answer goes stale only when
// the stored digit changes. The stored digits start at 0 with nothing picked,
// so a first pick of black leaves the answer alone.
void storeBand(PanelView& view, Control list, Control answer, double& stored)
{
    const double digit = view.selectedData(list);
    if (stored != digit)
        view.setAnswer(answer, "");
    stored = digit;
}

// Composes the digit bands, "E", and the multiplier band ("47E2") and reads it.
// Refuses with a message and focus on the first unpicked band.
std::optional<double> readBands(PanelView& view, Control firstList, std::span<const double> stored)
{
    const int count = static_cast<int>(stored.size());
    for (int i = 0; i < count; ++i) {
        if (view.selectedIndex(controlAt(firstList, i)) == -1) {
            view.showInformation(kMissingBandMessage, kConfirmTitle);
            view.setFocus(controlAt(firstList, i));
            return std::nullopt;
        }
    }
    std::string code;
    for (int i = 0; i < count - 1; ++i)
        code += NUM_TXT(stored[static_cast<std::size_t>(i)]);
    code += 'E';
    code += NUM_TXT(stored.back());
    return CODE_VAL(code);
}

void writeIfAny(PanelView& view, Control box, const std::optional<std::string>& text)
{
    if (text)
        view.setAnswer(box, *text);
}

} // namespace

void FourBandPanel::AR_OM_Click(int index)
{
    storeBand(m_view, controlAt(Control::AR_OM_0, index), Control::ANS_AR,
              m_AR_VAL[static_cast<std::size_t>(index)]);
}

void FourBandPanel::AR_SUM_Click()
{
    if (const auto ohms = readBands(m_view, Control::AR_OM_0, m_AR_VAL))
        writeIfAny(m_view, Control::ANS_AR, OHM_RTN(*ohms));
}

void FourBandPanel::AC_SUM_Click()
{
    if (const auto picofarads = readBands(m_view, Control::AR_OM_0, m_AR_VAL))
        writeIfAny(m_view, Control::ANS_AR, PF_RTN(*picofarads));
}

void FourBandPanel::AR_RANK2_Click()
{
    m_view.setAnswer(Control::ANS_AR_RK, RANK_RTN(m_view.editText(Control::AR_RANK2)));
    m_view.clearEditText(Control::AR_RANK1);
}

void FourBandPanel::AR_RANK1_Click()
{
    writeIfAny(m_view, Control::ANS_AR_RK, rankCode(m_view.editText(Control::AR_RANK1)));
    m_view.clearEditText(Control::AR_RANK2);
}

int FourBandPanel::AR_RANK2_KeyPress(int /*keyAscii*/)
{
    return 0;
}

int FourBandPanel::AR_RANK1_KeyPress(int /*keyAscii*/)
{
    return 0;
}

void FiveBandPanel::AR5_OM_Click(int index)
{
    storeBand(m_view, controlAt(Control::AR5_OM_0, index), Control::ANS_AR5,
              m_AR5_VAL[static_cast<std::size_t>(index)]);
}

void FiveBandPanel::AR5_SUM_Click()
{
    if (const auto ohms = readBands(m_view, Control::AR5_OM_0, m_AR5_VAL))
        writeIfAny(m_view, Control::ANS_AR5, OHM_RTN(*ohms));
}

void FiveBandPanel::AR5_RANK2_Click()
{
    m_view.setAnswer(Control::ANS_AR5_RK, RANK_RTN(m_view.selectedText(Control::AR5_RANK2)));
}

} // namespace pelquin
