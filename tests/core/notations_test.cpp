// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelquin {
namespace {

// Where a notation writes the value exactly it is listed, and nowhere else.
TEST(OtherMarkingsTest, ListedExactlyWhereTheMarkingWritesTheValue)
{
    struct Case
    {
        DecimalValue value;
        std::optional<std::vector<int>> four, five;
        std::optional<std::string> chip3, chip4, eia96;
    };
    const std::vector<Case> cases{
        {{1, 4}, std::vector<int>{1, 0, 3}, std::vector<int>{1, 0, 0, 2}, "103", "1002", "01C"},
        {{1, 1}, std::vector<int>{1, 0, 0}, std::nullopt, "100", "10R0", "01X"},
        {{47, -1}, std::nullopt, std::nullopt, "4R7", "4R70", std::nullopt}, // no gold multiplier
        {{47, 0}, std::vector<int>{4, 7, 0}, std::nullopt, "470", "47R0", std::nullopt},
        {{1, -1}, std::nullopt, std::nullopt, "R10", "R100", "01Z"},
        {{1, -2}, std::nullopt, std::nullopt, "R01", "R010", std::nullopt},
        {{1, -3}, std::nullopt, std::nullopt, std::nullopt, "R001", std::nullopt},
        {{976, 5}, std::nullopt, std::vector<int>{9, 7, 6, 5}, std::nullopt, "9765", "96F"},
        {{976, 6}, std::nullopt, std::vector<int>{9, 7, 6, 6}, std::nullopt, "9766", std::nullopt},
        {{99, 9},
         std::vector<int>{9, 9, 9},
         std::vector<int>{9, 9, 0, 8},
         "999",
         "9908",
         std::nullopt},
        {{999, 9}, std::nullopt, std::vector<int>{9, 9, 9, 9}, std::nullopt, "9999", std::nullopt},
        {{1, 11}, std::nullopt, std::vector<int>{1, 0, 0, 9}, std::nullopt, "1009", std::nullopt},
        {{1, 12}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {{215, 1}, std::nullopt, std::vector<int>{2, 1, 5, 1}, std::nullopt, "2151", "33B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value.significand) + "e" + std::to_string(c.value.exponent));
        EXPECT_EQ(bandsFor(c.value, 2), c.four);
        EXPECT_EQ(bandsFor(c.value, 3), c.five);
        EXPECT_EQ(chipCodeFor(c.value, 3), c.chip3);
        EXPECT_EQ(chipCodeFor(c.value, 4), c.chip4);
        EXPECT_EQ(eia96CodeFor(c.value), c.eia96);
    }
}

// The capacitor code has two digits and a multiplier digit up to ×10^7, or 9
// for ×0.1; beyond those a value has no code. (Every band marking's code is
// read back in the hint tests.)
TEST(CapacitorCodeTest, TwoDigitsAndTheMultiplierOrNothing)
{
    const std::vector<std::pair<DecimalValue, std::optional<std::string>>> cases{
        {{47, -1}, "479"},        {{1, 0}, "109"},         {{99, -1}, "999"},
        {{10, 0}, "100"},         {{4, 0}, "409"},         {{22, 1}, "221"},
        {{1, 5}, "104"},          {{1, 8}, "107"},         {{99, 7}, "997"},
        {{1, 9}, std::nullopt},   {{47, 9}, std::nullopt}, {{1, -1}, std::nullopt},
        {{123, 0}, std::nullopt}, {{0, 0}, std::nullopt},
    };
    for (const auto& [value, code] : cases)
        EXPECT_EQ(capacitorCodeFor(value), code) << value.significand << "e" << value.exponent;
}

} // namespace
} // namespace pelquin
