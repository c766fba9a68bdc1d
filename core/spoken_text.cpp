// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_text.h"

#include "hint_words.h"
#include "unit_range.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace pelquin {

namespace {

using namespace hint_words;

// A pause that no speech server names: the full-width space.
constexpr std::string_view kPause = "\u3000";
constexpr std::string_view kOr = "\u3000または\u3000";

std::size_t characterLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// The symbols of one part of a line in words, its marks as pauses.
std::string inWords(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kWords{{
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
        {" = ", " イコール "},
        {" → ", kPause},
        {"：", kPause},
        {"・", kPause},
        {"、", kPause},
        {"／", kOr},
        {"（", kPause},
        {"）", ""},
        {"EIA-96", "EIA 96"},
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
        const std::size_t length = characterLength(lead);
        out += text.substr(i, length);
        i += length;
    }
    return out;
}

// Whether a text is a printed chip or capacitor code: digits, R and L only.
bool isCode(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789RL") == std::string_view::npos;
}

// The markings a line lists after its head, each set apart by "または":
// codes character by character, EIA-96 codes after their name in words.
std::string listedMarkings(std::string_view list)
{
    std::string out;
    while (true) {
        const std::size_t end = list.find(kMarkingSeparator);
        const std::string_view item = list.substr(0, end);
        if (!out.empty())
            out += kOr;
        if (isCode(item))
            out += spokenCode(item);
        else if (item.starts_with(kEia96))
            out += inWords(kEia96) + spokenCode(item.substr(kEia96.size()));
        else
            out += inWords(item);
        if (end == std::string_view::npos)
            return out;
        list.remove_prefix(end + kMarkingSeparator.size());
    }
}

std::string spokenLine(std::string_view line)
{
    for (const std::string_view head : {kChipsLine, kCapacitorCodeLine, kBandsLine})
        if (line.starts_with(head))
            return inWords(head) + listedMarkings(line.substr(head.size()));
    if (line.starts_with(kUsualLine)) {
        const std::size_t end = line.find(kUsualEnd);
        const std::string_view marking =
            line.substr(kUsualLine.size(), end - std::min(end, kUsualLine.size()));
        if (end != std::string_view::npos && isCode(marking))
            return std::string(kUsualLine) + spokenCode(marking) + inWords(line.substr(end));
    }
    // The working of a chip code starts with the code: "4R7：R は小数点 → 4.7Ω".
    const std::size_t colon = line.find("：");
    if (colon != std::string_view::npos && isCode(line.substr(0, colon)))
        return spokenCode(line.substr(0, colon)) + inWords(line.substr(colon));
    return inWords(line);
}

} // namespace

std::string spokenCode(std::string_view code)
{
    std::string out;
    for (std::size_t i = 0; i < code.size();) {
        const std::size_t length = characterLength(code[i]);
        if (!out.empty())
            out += ' ';
        out += code.substr(i, length);
        i += length;
    }
    return out;
}

std::string spokenText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    while (true) {
        const std::size_t end = text.find('\n');
        out += spokenLine(text.substr(0, end));
        if (end == std::string_view::npos)
            return out;
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

} // namespace pelquin
