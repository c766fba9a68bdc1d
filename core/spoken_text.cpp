// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_text.h"

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace pelquin {

std::string spokenText(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kWords{{
        {kKiloOhm, "キロオーム"},
        {kMegaOhm, "メガオーム"},
        {kGigaOhm, "ギガオーム"},
        {kOhm, "オーム"},
        {kPicoFarad, "ピコファラド"},
        {kNanoFarad, "ナノファラド"},
        {kMicroFarad, "マイクロファラド"},
        {kMilliFarad, "ミリファラド"},
        {"±", "プラスマイナス"},
        {"％", "パーセント"},
        {" 〜 ", "から"},
        {"×", "かける"},
        {" = ", "、イコール "},
        {" → ", "、"},
        {"・", "、"},
        {"／", "、"},
        {"（", "、"},
    }};
    // The bytes a symbol can start with, so that the rest are passed at a glance.
    static constexpr std::array<bool, 256> kStartsWord = [] {
        std::array<bool, 256> starts{};
        for (const auto& entry : kWords)
            starts[static_cast<unsigned char>(entry.first.front())] = true;
        return starts;
    }();
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const char lead = text[i];
        const auto* word = kWords.end();
        if (kStartsWord[static_cast<unsigned char>(lead)])
            word = std::find_if(kWords.begin(), kWords.end(), [&](const auto& entry) {
                return entry.first.front() == lead && text.substr(i).starts_with(entry.first);
            });
        if (word != kWords.end()) {
            out += word->second;
            i += word->first.size();
            continue;
        }
        // A multiplier after a digit, with no unit: "×1K" is a thousand.
        const bool afterDigit = i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
        if (afterDigit && (lead == 'K' || lead == 'M' || lead == 'G')) {
            out += lead == 'K' ? "キロ" : lead == 'M' ? "メガ" : "ギガ";
            ++i;
            continue;
        }
        // Anything else is copied a whole character at a time; a closing
        // parenthesis goes, the opening one having become a pause.
        const auto byte = static_cast<unsigned char>(lead);
        const std::size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        const std::string_view character = text.substr(i, length);
        if (character != "）")
            out += character;
        i += length;
    }
    return out;
}

} // namespace pelquin
