// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vocabulary of the markings: digit colours, tolerance colours with their
// letter codes and tolerances, the two-colour rank marking of capacitors, and
// the characters of chip-resistor codes. The window fills its lists from these
// same arrays, so what a list offers and what a lookup accepts cannot drift
// apart.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelquin {

struct DigitColour
{
    std::string_view text; // colour, one ASCII space, digit: "黒 0"
    int digit;
};

// Digit bands follow the usual resistor colour order (IEC 60062), black 0 to
// white 9. There is no gold or silver: a multiplier band raises by 10^0..10^9.
inline constexpr std::array<DigitColour, 10> kDigitColours{{
    {"黒 0", 0},
    {"茶 1", 1},
    {"赤 2", 2},
    {"橙 3", 3},
    {"黄 4", 4},
    {"緑 5", 5},
    {"青 6", 6},
    {"紫 7", 7},
    {"灰 8", 8},
    {"白 9", 9},
}};

struct ToleranceColour
{
    std::string_view colour;
    std::string_view code; // IEC 60062 letter and the percentage as the panel prints it
    int hundredths;        // the same tolerance in hundredths of a percent: 500 for ±5 %
    // Below 10ｐＦ the letter stands for hundredths of a picofarad instead
    // (IEC 60062: B ±0.1ｐＦ, C ±0.25ｐＦ, D ±0.5ｐＦ), since a percentage of so
    // small a capacitance is finer than such parts are made.
    bool picofaradsBelowTen;
};

// The tolerance colours in the order of the tolerance lists, each with its code and its
// tolerance: a new tolerance colour is one more row. "±" is U+00B1 and "％" the full-width
// U+FF05 throughout; the digits of F, G and J are full-width, the others ASCII.
inline constexpr auto kToleranceColours = std::to_array<ToleranceColour>({
    {"金", "J±５％", 500, false},
    {"銀", "K±10％", 1000, false},
    {"無色", "M±20％", 2000, false},
    {"茶", "F±１％", 100, false},
    {"赤", "G±２％", 200, false},
    {"緑", "D±0.5％", 50, true},
    {"青", "C±0.25％", 25, true},
    {"紫", "B±0.1％", 10, true},
});

// The percentage a code prints, between "±" and "％", in hundredths of a
// percent; a full-width digit (U+FF10 to U+FF19) counts as its ASCII one.
constexpr int printedHundredths(std::string_view code)
{
    constexpr std::string_view kPlusMinus = "±";
    constexpr std::string_view kPercent = "％";
    constexpr std::string_view kFullWidthZero = "０";
    const std::size_t from = code.find(kPlusMinus) + kPlusMinus.size();
    const std::string_view number = code.substr(from, code.find(kPercent) - from);
    int value = 0;
    int fractionDigits = -1; // none until the point
    for (std::size_t i = 0; i < number.size(); ++i) {
        int digit = 0;
        if (number[i] == '.') {
            fractionDigits = 0;
            continue;
        }
        if (number.substr(i, 2) == kFullWidthZero.substr(0, 2)) {
            digit = number[i + 2] - kFullWidthZero[2];
            i += 2;
        } else {
            digit = number[i] - '0';
        }
        value = value * 10 + digit;
        if (fractionDigits >= 0)
            ++fractionDigits;
    }
    for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < 2; ++i)
        value *= 10;
    return value;
}

// The tolerance of each row is the one its code prints.
static_assert(
    [] {
        for (const ToleranceColour& row : kToleranceColours)
            if (printedHundredths(row.code) != row.hundredths)
                return false;
        return true;
    }(),
    "each tolerance code prints the row's tolerance");

// A lookup by colour finds at most one row, so the order of the rows is the
// order of the lists and nothing else.
static_assert(
    [] {
        for (std::size_t i = 0; i < kToleranceColours.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (kToleranceColours[i].colour == kToleranceColours[j].colour)
                    return false;
        return true;
    }(),
    "each tolerance colour has one row");

struct RankCode
{
    std::string_view item; // two colours joined by the ideographic comma U+3001
    std::string_view code;
};

// Two-colour rank markings in list order. The first colour gives the letter
// (gold J, silver K, black M, …) and the second the temperature class (grey
// R), which decides "金、灰" JR and "黒、灰" MR.
inline constexpr std::array<RankCode, 15> kRankCodes{{
    {"白、なし", "ZF"},
    {"黒、茶", "MS"},
    {"灰、茶", "NS"},
    {"金、黒", "JC"},
    {"銀、黒", "KC"},
    {"金、灰", "JR"},
    {"赤、黒", "GC"},
    {"黒、白", "M5"},
    {"銀、茶", "KS"},
    {"銀、灰", "KR"},
    {"黒、灰", "MR"},
    {"黒、黒", "MC"},
    {"金、紫", "JU"},
    {"銀、銀", "KB"},
    {"金、白", "J"},
}};

// Characters of a chip-resistor code position. R and L stand for the decimal
// point; L also multiplies by 10^6.
inline constexpr std::array<std::string_view, 12> kChipCharacters{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "L",
};

// Tolerance code of a single tolerance colour; the empty text for anything
// else, the empty text included. Exact, case-sensitive comparison.
std::string RANK_RTN(std::string_view colour);

// The row of a tolerance colour; nothing for any other text, the empty one
// included.
const ToleranceColour* toleranceRow(std::string_view colour);

// The tolerance of a tolerance colour in hundredths of a percent; nothing for
// any other text, the empty one included.
std::optional<int> toleranceOf(std::string_view colour);

// Code of a two-colour rank item, or nothing for a text that is not an item.
std::optional<std::string> rankCode(std::string_view item);

} // namespace pelquin
