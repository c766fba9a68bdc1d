// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vocabulary of the markings: digit colours, tolerance colours and their
// letter codes, the two-colour rank marking of capacitors, and the characters
// of chip-resistor codes. The window fills its lists from these same arrays,
// so what a list offers and what a lookup accepts cannot drift apart.
#pragma once

#include <array>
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

// Items of the tolerance lists, in list order.
inline constexpr std::array<std::string_view, 8> kToleranceColours{
    "金", "銀", "無色", "茶", "赤", "緑", "青", "紫",
};

struct ToleranceCode
{
    std::string_view colour;
    std::string_view code;
};

// IEC 60062 tolerance letters with the percentage as printed on the panel.
// "±" is U+00B1 and "％" the full-width U+FF05 throughout; the digits of
// F, G and J are full-width, the others ASCII. Looked up in this order.
inline constexpr std::array<ToleranceCode, 8> kToleranceCodes{{
    {"茶", "F±１％"},
    {"赤", "G±２％"},
    {"緑", "D±0.5％"},
    {"青", "C±0.25％"},
    {"紫", "B±0.1％"},
    {"金", "J±５％"},
    {"銀", "K±10％"},
    {"無色", "M±20％"},
}};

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

// Code of a two-colour rank item, or nothing for a text that is not an item.
std::optional<std::string> rankCode(std::string_view item);

} // namespace pelquin
