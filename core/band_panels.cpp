// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band_panels.h"

#include "colour_tables.h"
#include "number_text.h"
#include "reading_aids.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

namespace pelquin {

namespace {

// A band pick stores the item's digit; the value answer goes stale only when
// the stored digit changes. The stored digits start at 0 with nothing picked,
// so a first pick of black leaves the answer alone. True when the answer,
// and its hint with it, was cleared.
bool storeBand(PanelView& view, Control list, Control answer, double& stored)
{
    const double digit = view.selectedData(list);
    const bool changed = stored != digit;
    if (changed) {
        view.setAnswer(answer, "");
        view.setHint(answer, {});
    }
    stored = digit;
    return changed;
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

// True when there was a text to write.
bool writeIfAny(PanelView& view, Control box, const std::optional<std::string>& text)
{
    if (text)
        view.setAnswer(box, *text);
    return text.has_value();
}

// The stored digits as the bands of a reading aid.
template <std::size_t N> std::array<int, N> bandDigits(const std::array<double, N>& stored)
{
    std::array<int, N> digits{};
    for (std::size_t i = 0; i < N; ++i)
        digits[i] = static_cast<int>(stored[i]);
    return digits;
}

} // namespace

void FourBandPanel::AR_OM_Click(int index)
{
    if (storeBand(m_view, controlAt(Control::AR_OM_0, index), Control::ANS_AR,
                  m_AR_VAL[static_cast<std::size_t>(index)]))
        m_shown.reset();
}

void FourBandPanel::showAnswer(Measure measure, const std::optional<std::string>& text)
{
    if (!writeIfAny(m_view, Control::ANS_AR, text))
        return;
    m_shown = measure;
    updateHint();
}

// The tolerance range and the other end's reading need a single tolerance
// colour; a two-colour rank leaves AR_RANK2 empty, and its letter only names
// the series the value should be in.
void FourBandPanel::updateHint()
{
    if (m_shown)
        m_view.setHint(Control::ANS_AR,
                       bandHint(bandDigits(m_AR_VAL), *m_shown, m_view.editText(Control::AR_RANK2),
                                m_view.editText(Control::AR_RANK1)));
}

void FourBandPanel::AR_SUM_Click()
{
    if (const auto ohms = readBands(m_view, Control::AR_OM_0, m_AR_VAL))
        showAnswer(Measure::Resistance, OHM_RTN(*ohms));
}

void FourBandPanel::AC_SUM_Click()
{
    if (const auto picofarads = readBands(m_view, Control::AR_OM_0, m_AR_VAL))
        showAnswer(Measure::Capacitance, PF_RTN(*picofarads));
}

void FourBandPanel::AR_RANK2_Click()
{
    m_view.setAnswer(Control::ANS_AR_RK, RANK_RTN(m_view.editText(Control::AR_RANK2)));
    m_view.clearEditText(Control::AR_RANK1);
    updateHint();
}

void FourBandPanel::AR_RANK1_Click()
{
    writeIfAny(m_view, Control::ANS_AR_RK, rankCode(m_view.editText(Control::AR_RANK1)));
    m_view.clearEditText(Control::AR_RANK2);
    updateHint();
}

void FourBandPanel::ANS_AR_Edited()
{
    m_shown.reset();
    m_view.setHint(Control::ANS_AR, {});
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
    if (storeBand(m_view, controlAt(Control::AR5_OM_0, index), Control::ANS_AR5,
                  m_AR5_VAL[static_cast<std::size_t>(index)]))
        m_shown = false;
}

void FiveBandPanel::updateHint()
{
    if (m_shown)
        m_view.setHint(Control::ANS_AR5, bandHint(bandDigits(m_AR5_VAL), Measure::Resistance,
                                                  m_view.selectedText(Control::AR5_RANK2)));
}

void FiveBandPanel::AR5_SUM_Click()
{
    const auto ohms = readBands(m_view, Control::AR5_OM_0, m_AR5_VAL);
    if (ohms && writeIfAny(m_view, Control::ANS_AR5, OHM_RTN(*ohms))) {
        m_shown = true;
        updateHint();
    }
}

void FiveBandPanel::AR5_RANK2_Click()
{
    m_view.setAnswer(Control::ANS_AR5_RK, RANK_RTN(m_view.selectedText(Control::AR5_RANK2)));
    updateHint();
}

void FiveBandPanel::ANS_AR5_Edited()
{
    m_shown = false;
    m_view.setHint(Control::ANS_AR5, {});
}

} // namespace pelquin
