// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chip_panels.h"

#include "number_text.h"
#include "reading_aids.h"

#include <algorithm>
#include <optional>

namespace pelquin {

namespace {

bool isMarker(std::string_view text)
{
    return text == "R" || text == "L";
}

} // namespace

template <int N> bool ChipCodePanel<N>::listShowsMarker(int index) const
{
    return isMarker(m_view.selectedText(list(index)));
}

// The hint goes with the answer it describes.
template <int N> void ChipCodePanel<N>::clearAnswer()
{
    m_view.setAnswer(m_answer, "");
    m_view.setHint(m_answer, {});
}

template <int N> void ChipCodePanel<N>::answerEdited()
{
    m_view.setHint(m_answer, {});
}

template <int N> void ChipCodePanel<N>::positionPicked(int index)
{
    const auto i = static_cast<std::size_t>(index);
    const int position = m_view.selectedIndex(list(index));
    if (position != m_idx[i])
        clearAnswer();
    // The list position is kept even when the pick is refused below.
    m_idx[i] = static_cast<std::int16_t>(position);

    const std::string text = m_view.selectedText(list(index));
    if (isMarker(text)) {
        for (int j = 0; j < N; ++j) {
            if (j != index && listShowsMarker(j)) {
                // Refused: the list keeps showing the marker, the stored text
                // and flag stay as they were.
                m_view.showInformation(kSecondMarkerMessage, kConfirmTitle);
                clearAnswer();
                return;
            }
        }
        m_str[i] = ".";
        m_flg[i] = true;
    } else {
        m_str[i] = text;
        m_flg[i] = false;
    }
}

template <int N> void ChipCodePanel<N>::calculate()
{
    for (int i = 0; i < N; ++i) {
        if (m_view.selectedIndex(list(i)) == -1) {
            m_view.showInformation(kMissingPositionMessage, kConfirmTitle);
            m_view.setFocus(list(i));
            return;
        }
    }
    int markers = 0;
    bool hasL = false;
    for (int i = 0; i < N; ++i) {
        const std::string text = m_view.selectedText(list(i));
        if (!isMarker(text))
            continue;
        hasL = hasL || text == "L";
        if (++markers == 2) {
            m_view.showInformation(kSecondMarkerMessage, kConfirmTitle);
            clearAnswer();
            m_view.setFocus(list(i));
            return;
        }
    }

    // A marker whose pick was refused while another marker showed is still
    // on screen once that other one has become a digit; it is now the only
    // marker, so it is accepted here. Without this the value would be read
    // from the stale stored text ("4", "L", "7" answering 40MΩ).
    for (int i = 0; i < N; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (listShowsMarker(i) && !m_flg[k]) {
            m_str[k] = ".";
            m_flg[k] = true;
        }
    }

    const bool anyPoint = std::find(m_flg.begin(), m_flg.end(), true) != m_flg.end();
    std::string code;
    for (int i = 0; i < N; ++i) {
        if (i == N - 1 && !anyPoint)
            code += 'E';
        code += m_str[static_cast<std::size_t>(i)];
    }

    double ohms = 0.0;
    if (!anyPoint)
        ohms = CODE_VAL(code); // "10E3": the last position is the exponent
    else if (hasL)
        ohms = DEC_VAL(code) * 1000000.0;
    else
        ohms = DEC_VAL(code);

    if (const std::optional<std::string> text = OHM_RTN(ohms)) {
        m_view.setAnswer(m_answer, *text);
        // The code as printed: what the lists show is what the value was read from.
        std::string printed;
        for (int i = 0; i < N; ++i)
            printed += m_view.selectedText(list(i));
        m_view.setHint(m_answer, chipHint(printed));
    }
}

template class ChipCodePanel<3>;
template class ChipCodePanel<4>;

} // namespace pelquin
