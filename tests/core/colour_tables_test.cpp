// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables are written out here with escapes so that a look-alike
// character (a half-width digit, an ASCII percent, a comma for the
// ideographic comma) cannot pass unnoticed.
#include "colour_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace pelquin {
namespace {

TEST(ColourTablesTest, DigitColoursInListOrder)
{
    // clang-format off
    constexpr std::string_view expected[] = {
        "\u9ED2 0", "\u8336 1", "\u8D64 2", "\u6A59 3", "\u9EC4 4",
        "\u7DD1 5", "\u9752 6", "\u7D2B 7", "\u7070 8", "\u767D 9",
    };
    // clang-format on
    ASSERT_EQ(kDigitColours.size(), std::size(expected));
    for (std::size_t i = 0; i < kDigitColours.size(); ++i) {
        EXPECT_EQ(kDigitColours[i].text, expected[i]) << i;
        EXPECT_EQ(kDigitColours[i].digit, static_cast<int>(i));
    }
}

TEST(ColourTablesTest, ToleranceColoursInListOrder)
{
    // clang-format off
    constexpr std::string_view expected[] = {
        "\u91D1", "\u9280", "\u7121\u8272", "\u8336", "\u8D64", "\u7DD1", "\u9752", "\u7D2B",
    };
    // clang-format on
    ASSERT_EQ(kToleranceColours.size(), std::size(expected));
    for (std::size_t i = 0; i < kToleranceColours.size(); ++i)
        EXPECT_EQ(kToleranceColours[i].colour, expected[i]) << i;
}

TEST(ColourTablesTest, ChipCharactersInListOrder)
{
    // clang-format off
    constexpr std::string_view expected[] = {"0", "1", "2", "3", "4", "5",
                                             "6", "7", "8", "9", "R", "L"};
    ASSERT_EQ(kChipCharacters.size(), std::size(expected));
    // clang-format on
    for (std::size_t i = 0; i < kChipCharacters.size(); ++i)
        EXPECT_EQ(kChipCharacters[i], expected[i]) << i;
}

struct ToleranceCase
{
    std::string_view colour;
    std::string_view code;
};

class RankRtnTest : public ::testing::TestWithParam<ToleranceCase>
{
};

TEST_P(RankRtnTest, GivesTheToleranceCode)
{
    EXPECT_EQ(RANK_RTN(GetParam().colour), GetParam().code);
}

// "±" U+00B1 and full-width "％" U+FF05 in every code; full-width digits only
// in F, G and J.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Colours, RankRtnTest, ::testing::Values(
    ToleranceCase{"\u8336", "F\u00B1\uFF11\uFF05"},
    ToleranceCase{"\u8D64", "G\u00B1\uFF12\uFF05"},
    ToleranceCase{"\u7DD1", "D\u00B10.5\uFF05"},
    ToleranceCase{"\u9752", "C\u00B10.25\uFF05"},
    ToleranceCase{"\u7D2B", "B\u00B10.1\uFF05"},
    ToleranceCase{"\u91D1", "J\u00B1\uFF15\uFF05"},
    ToleranceCase{"\u9280", "K\u00B110\uFF05"},
    ToleranceCase{"\u7121\u8272", "M\u00B120\uFF05"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NotAToleranceColour, RankRtnTest, ::testing::Values(
    ToleranceCase{"", ""},
    ToleranceCase{"\u767D\u3001\u306A\u3057", ""},  // an item of the rank list
    ToleranceCase{"\u9ED2 0", ""},                  // an item of a digit list
    ToleranceCase{"\u91D1 ", ""},                   // exact comparison: no trimming
    ToleranceCase{"\u7121", ""},                    // half of a two-character colour
    ToleranceCase{"\u7121\u8272\u8272", ""},
    ToleranceCase{"\u9ED2", ""},                    // black has no tolerance
    ToleranceCase{"j", ""}));
// clang-format on

// Each colour finds its own row's tolerance; other texts find none.
TEST(ToleranceOfTest, EachColourFindsItsRow)
{
    for (const ToleranceColour& row : kToleranceColours) {
        EXPECT_EQ(toleranceOf(row.colour), row.hundredths) << row.colour;
        EXPECT_EQ(toleranceRow(row.colour), &row) << row.colour;
    }
    EXPECT_FALSE(toleranceOf(""));
    EXPECT_FALSE(toleranceOf("黒"));
    EXPECT_EQ(toleranceRow("金 "), nullptr);
}

TEST(RankCodeTest, EveryItemInListOrder)
{
    struct Row
    {
        std::string_view item;
        std::string_view code;
    };
    // clang-format off
    constexpr Row expected[] = {
        {"\u767D\u3001\u306A\u3057", "ZF"},
        {"\u9ED2\u3001\u8336", "MS"},
        {"\u7070\u3001\u8336", "NS"},
        {"\u91D1\u3001\u9ED2", "JC"},
        {"\u9280\u3001\u9ED2", "KC"},
        {"\u91D1\u3001\u7070", "JR"},
        {"\u8D64\u3001\u9ED2", "GC"},
        {"\u9ED2\u3001\u767D", "M5"},
        {"\u9280\u3001\u8336", "KS"},
        {"\u9280\u3001\u7070", "KR"},
        {"\u9ED2\u3001\u7070", "MR"},
        {"\u9ED2\u3001\u9ED2", "MC"},
        {"\u91D1\u3001\u7D2B", "JU"},
        {"\u9280\u3001\u9280", "KB"},
        {"\u91D1\u3001\u767D", "J"},
    };
    // clang-format on
    ASSERT_EQ(kRankCodes.size(), std::size(expected));
    for (std::size_t i = 0; i < kRankCodes.size(); ++i) {
        EXPECT_EQ(kRankCodes[i].item, expected[i].item) << i;
        EXPECT_EQ(rankCode(expected[i].item), std::optional<std::string>(expected[i].code))
            << expected[i].code;
    }
}

TEST(RankCodeTest, TextsThatAreNoItemGiveNoCode)
{
    for (std::string_view text :
         {std::string_view(""), std::string_view("\u91D1"),
          std::string_view("\u91D1,\u767D"),      // ASCII comma
          std::string_view("\u91D1\uFF0C\u767D"), // full-width comma
          std::string_view("\u767D\u3001\u306A\u3057 "), std::string_view("J")})
        EXPECT_EQ(rankCode(text), std::nullopt) << text;
}

} // namespace
} // namespace pelquin
