// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact formatter is the oracle of the answer tests, so it is pinned
// here by hand: unit texts written with escapes (a half-width ｐ or a Latin
// u for μ cannot pass), every unit boundary, trailing zeros in the
// significand and after the point, and values past what a double carries.
#include "exact_value.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace pelquin {
namespace {

struct TextCase
{
    std::string_view name;
    DecimalValue value;
    std::string_view ohms;
    std::string_view farads;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValueTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ValueTextTest, Resistance)
{
    EXPECT_EQ(valueText(GetParam().value, Measure::Resistance), GetParam().ohms);
}

TEST_P(ValueTextTest, Capacitance)
{
    EXPECT_EQ(valueText(GetParam().value, Measure::Capacitance), GetParam().farads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTextTest,
    ::testing::Values(
        TextCase{"zero", {0, 0}, "0\u03A9", "0\uFF50\uFF26"},
        TextCase{"zero_with_a_power", {0, 9}, "0\u03A9", "0\uFF50\uFF26"},
        TextCase{"one", {1, 0}, "1\u03A9", "1\uFF50\uFF26"},
        TextCase{"top_of_first", {999, 0}, "999\u03A9", "999\uFF50\uFF26"},
        TextCase{"one_thousand", {1, 3}, "1K\u03A9", "1\uFF4E\uFF26"},
        TextCase{"forty_seven_hundred", {47, 2}, "4.7K\u03A9", "4.7\uFF4E\uFF26"},
        TextCase{"top_of_second", {999999, 0}, "999.999K\u03A9", "999.999\uFF4E\uFF26"},
        TextCase{"one_million", {1, 6}, "1M\u03A9", "1\u03BC\uFF26"},
        TextCase{"top_of_third", {999999999, 0}, "999.999999M\u03A9", "999.999999\u03BC\uFF26"},
        TextCase{"one_billion", {1, 9}, "1G\u03A9", "1\uFF4D\uFF26"},
        TextCase{"top_of_fourth",
                 {999999999999, 0},
                 "999.999999999G\u03A9",
                 "999.999999999\uFF4D\uFF26"},
        TextCase{"ninety_nine_billion", {99, 9}, "99G\u03A9", "99\uFF4D\uFF26"},
        // Zeros in the significand and after the point.
        TextCase{"significand_zeros_move_the_unit", {4700, 0}, "4.7K\u03A9", "4.7\uFF4E\uFF26"},
        TextCase{"fraction_of_zeros_drops_the_point", {47000, -3}, "47\u03A9", "47\uFF50\uFF26"},
        TextCase{"trailing_zeros_after_the_point",
                 {46882500, -4},
                 "4.68825K\u03A9",
                 "4.68825\uFF4E\uFF26"},
        TextCase{"zeros_inside_are_kept", {1001, 3}, "1.001M\u03A9", "1.001\u03BC\uFF26"},
        TextCase{"filled_with_zeros", {5, 5}, "500K\u03A9", "500\uFF4E\uFF26"},
        TextCase{"below_one", {47, -2}, "0.47\u03A9", "0.47\uFF50\uFF26"},
        TextCase{"leading_zeros_after_the_point", {5, -5}, "0.00005\u03A9", "0.00005\uFF50\uFF26"},
        TextCase{"smallest_tolerance_end", {99990, -4}, "9.999\u03A9", "9.999\uFF50\uFF26"},
        // From 10^12 up the value stays in the largest unit. More digits than a
        // double holds are all written.
        TextCase{"ten_to_the_twelve", {1, 12}, "1000G\u03A9", "1000\uFF4D\uFF26"},
        TextCase{"widest_range_end", {11988, 8}, "1198.8G\u03A9", "1198.8\uFF4D\uFF26"},
        TextCase{"ten_to_the_fifteen", {1, 15}, "1000000G\u03A9", "1000000\uFF4D\uFF26"},
        TextCase{"twenty_digits",
                 {18446744073709551615u, 0},
                 "18446744073.709551615G\u03A9",
                 "18446744073.709551615\uFF4D\uFF26"},
        TextCase{"seventeen_digits",
                 {12345678901234567, -8},
                 "123.45678901234567M\u03A9",
                 "123.45678901234567\u03BC\uFF26"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number alone, as the other-unit line writes it: no unit, every digit.
TEST(NumberTextTest, EveryDigitAndNoTrailingZeroAfterThePoint)
{
    const std::vector<std::pair<DecimalValue, std::string_view>> cases{
        {{1, -1}, "0.1"},   {{47, 3}, "47000"},  {{0, 5}, "0"},    {{1234, -2}, "12.34"},
        {{5, -3}, "0.005"}, {{2200, -3}, "2.2"}, {{100, -2}, "1"}, {{999, 0}, "999"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << value.significand << "e" << value.exponent;
}

TEST(BandValueTest, DigitBandsThenThePowerOfTen)
{
    struct Case
    {
        std::array<int, 4> bands;
        std::uint64_t significand;
        int exponent;
    };
    for (const Case& c : {Case{{4, 7, 0, 1}, 470, 1}, Case{{0, 0, 1, 9}, 1, 9},
                          Case{{9, 9, 9, 0}, 999, 0}, Case{{0, 0, 0, 5}, 0, 5}}) {
        const DecimalValue value = bandValue(c.bands);
        EXPECT_EQ(value.significand, c.significand);
        EXPECT_EQ(value.exponent, c.exponent);
    }
    const std::array<int, 3> three{2, 2, 1};
    EXPECT_EQ(valueText(bandValue(three), Measure::Capacitance), "220\uFF50\uFF26");
}

// Values compare by what they are, whatever their digits: 1.0 and 1.00 are
// equal, and a longer significand may be the smaller value.
TEST(CompareTest, ByValueNotByDigits)
{
    const std::vector<std::tuple<DecimalValue, DecimalValue, int>> cases{
        {{10, -1}, {100, -2}, 0}, {{1, 0}, {1, 0}, 0},        {{0, 3}, {0, -2}, 0},
        {{0, 0}, {1, -9}, -1},    {{1, -9}, {0, 0}, 1},       {{999, -3}, {1, 0}, -1},
        {{1, 0}, {999, -3}, 1},   {{4753, -3}, {475, -2}, 1}, {{475, -2}, {48, -1}, -1},
        {{12, 9}, {999, 6}, 1},
    };
    for (const auto& [a, b, sign] : cases)
        EXPECT_EQ(compare(a, b), sign)
            << a.significand << "e" << a.exponent << " vs " << b.significand << "e" << b.exponent;
    const std::vector<std::pair<DecimalValue, int>> orders{
        {{4700, 0}, 3}, {{47, -2}, -1}, {{1, 0}, 0}, {{999, 9}, 11}, {{0, 7}, 0}};
    for (const auto& [value, order] : orders)
        EXPECT_EQ(leadingOrder(value), order) << value.significand << "e" << value.exponent;
}

} // namespace
} // namespace pelquin
