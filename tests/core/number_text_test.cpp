// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace pelquin {
namespace {

struct ReadCase
{
    std::string_view text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class CodeValTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CodeValTest, ReadsTheLongestNumericPrefix)
{
    EXPECT_EQ(CODE_VAL(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Prefixes, CodeValTest, ::testing::Values(
    ReadCase{"47E2", 4700.0},
    ReadCase{"470E1", 4700.0},
    ReadCase{"10E0", 10.0},
    ReadCase{"01E0", 1.0},
    ReadCase{"3E5", 300000.0},
    ReadCase{"00E0", 0.0},
    ReadCase{"99E9", 99e9},
    ReadCase{"999E9", 999e9},
    ReadCase{"E5", 0.0},
    ReadCase{"E", 0.0},
    ReadCase{"", 0.0},
    // Reading stops at the first character that does not fit.
    ReadCase{"12a34", 12.0},
    ReadCase{"4.7KE3", 4.7},
    ReadCase{"1E", 1.0},
    ReadCase{"1E+2", 1.0},
    ReadCase{"1E2E3", 100.0},
    ReadCase{"1E2.5", 100.0},
    ReadCase{"-5", 0.0},
    ReadCase{" 5", 0.0},
    ReadCase{"1,5", 1.0},
    // One decimal point only; a second one ends the number.
    ReadCase{"1.2.3", 1.2},
    ReadCase{"1..2", 1.0},
    ReadCase{".5", 0.5},
    ReadCase{"5.", 5.0},
    ReadCase{"5.E1", 50.0},
    ReadCase{".", 0.0},
    ReadCase{".E2", 0.0},
    ReadCase{"4.7E1", 47.0},
    ReadCase{"0.47E3", 470.0},
    ReadCase{"007E01", 70.0},
    // Far outside the markings: saturates instead of failing.
    ReadCase{"1E400", std::numeric_limits<double>::infinity()},
    ReadCase{"0E400", 0.0},
    ReadCase{"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000001", 0.0},
    ReadCase{"1E0000000000000000000000000000002", 100.0}));
// clang-format on

class DecValTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(DecValTest, ReadsDigitsAroundOnePoint)
{
    EXPECT_EQ(DEC_VAL(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PointAnywhere, DecValTest, ::testing::Values(
    ReadCase{"4.7", 4.7},
    ReadCase{".47", 0.47},
    ReadCase{"47.", 47.0},
    ReadCase{".5", 0.5},
    ReadCase{".001", 0.001},
    ReadCase{"99.9", 99.9},
    ReadCase{"0.0", 0.0},
    ReadCase{"000.", 0.0},
    ReadCase{"47.5", 47.5}));
// clang-format on

TEST(DecValTest, RoundsCorrectlySoThatTheMegaScaleIsExact)
{
    EXPECT_EQ(DEC_VAL(".001") * 1000000.0, 1000.0);
    EXPECT_EQ(DEC_VAL("0.01") * 1000000.0, 10000.0);
    EXPECT_EQ(DEC_VAL(".47") * 1000000.0, 470000.0);
}

// Every text of one to four digits with one point: the exact value is
// significand / 10^k with both parts exact doubles, and IEEE division rounds
// that quotient correctly, so it is the double DEC_VAL must return.
TEST(DecValTest, EveryShortPointTextIsTheNearestDouble)
{
    for (int length = 1; length <= 4; ++length) {
        int limit = 1;
        for (int i = 0; i < length; ++i)
            limit *= 10;
        for (int point = 0; point <= length; ++point) {
            double scale = 1.0;
            for (int i = point; i < length; ++i)
                scale *= 10.0;
            for (int significand = 0; significand < limit; ++significand) {
                std::string digits = std::to_string(significand);
                digits.insert(0, static_cast<std::size_t>(length) - digits.size(), '0');
                const std::string text = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                                         digits.substr(static_cast<std::size_t>(point));
                ASSERT_EQ(DEC_VAL(text), significand / scale) << text;
            }
        }
    }
}

struct TextCase
{
    double value;
    std::string_view text;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.text;
}

class NumTxtTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(NumTxtTest, WritesFifteenSignificantDigitsPositionally)
{
    EXPECT_EQ(NUM_TXT(GetParam().value), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, NumTxtTest, ::testing::Values(
    TextCase{4700.0 / 1000.0, "4.7"},
    TextCase{0.47, "0.47"},
    TextCase{0.001, "0.001"},
    TextCase{99.0, "99"},
    TextCase{0.0, "0"},
    TextCase{-0.0, "0"},
    TextCase{470.00000000000006, "470"},
    TextCase{0.1 + 0.2, "0.3"},
    TextCase{1.0 / 3.0, "0.333333333333333"},
    TextCase{2.0 / 3.0, "0.666666666666667"},
    TextCase{999.999, "999.999"},
    TextCase{100.0, "100"},
    TextCase{10.0, "10"},
    TextCase{0.000001, "0.000001"},
    TextCase{1e-7, "0.0000001"},
    TextCase{123.456789012345, "123.456789012345"},
    TextCase{999.9999999999999, "1000"},
    TextCase{5.0, "5"},
    TextCase{9.0, "9"},
    TextCase{1e20, "100000000000000000000"}));
// clang-format on

// Every k/1000 in [0, 1000): the text written from the integers k / 1000 and
// k % 1000 is the answer; no value there may come out in exponent form.
TEST(NumTxtTest, EveryThousandthBelowAThousand)
{
    for (int k = 0; k < 1000000; ++k) {
        std::string expected = std::to_string(k / 1000);
        std::string fraction = std::to_string(k % 1000 + 1000).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            expected += "." + fraction;
        ASSERT_EQ(NUM_TXT(k / 1000.0), expected) << k;
    }
}

// Doubles drawn over their bit patterns in [0, 1000), tiny and subnormal ones
// included: plain decimal form, at most 15 significant digits, and the value
// within the rounding of the fifteenth digit.
TEST(NumTxtTest, RandomValuesBelowAThousandStayPlainDecimals)
{
    std::mt19937_64 random(20240611);
    const std::uint64_t top = std::bit_cast<std::uint64_t>(1000.0);
    std::uniform_int_distribution<std::uint64_t> bits(0, top - 1);
    for (int n = 0; n < 200000; ++n) {
        const double x = std::bit_cast<double>(bits(random));
        const std::string text = NUM_TXT(x);
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        int points = 0;
        int significant = 0;
        bool leading = true;
        for (char c : text) {
            if (c == '.') {
                ++points;
                continue;
            }
            ASSERT_TRUE(c >= '0' && c <= '9');
            leading = leading && c == '0';
            if (!leading)
                ++significant;
        }
        ASSERT_LE(points, 1);
        ASSERT_LE(significant, 15);
        if (points == 1) {
            ASSERT_NE(text.back(), '0');
            ASSERT_NE(text.back(), '.');
            ASSERT_TRUE(text.starts_with("0.") || text[0] != '0');
        } else {
            ASSERT_TRUE(text == "0" || text[0] != '0');
        }
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // Half a unit of the fifteenth digit, plus the error of reading back.
        ASSERT_LE(std::fabs(back - x), std::fabs(x) * 5.1e-15) << x;
    }
}

// Texts read and written again, where the fifteen digits of the text read and
// those of the double it reads as round apart: the answer is the double's own
// exact value rounded. The expected texts come from exact decimal arithmetic on
// each double (1.00000000000013489860278749196291 reads as
// 1.000000000000135003119794419…, which rounds up, not down).
struct RereadCase
{
    std::string_view read;
    std::string_view written;
};

void PrintTo(const RereadCase& c, std::ostream* os)
{
    *os << c.read;
}

class NumTxtRereadTest : public ::testing::TestWithParam<RereadCase>
{
};

TEST_P(NumTxtRereadTest, RoundsTheExactValueOfTheDoubleRead)
{
    EXPECT_EQ(NUM_TXT(DEC_VAL(GetParam().read)), GetParam().written);
    EXPECT_EQ(NUM_TXT(CODE_VAL(GetParam().read)), GetParam().written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RoundingEdges, NumTxtRereadTest, ::testing::Values(
    // The text lies below the half, its double above it.
    RereadCase{"1.00000000000013489860278749196291", "1.00000000000014"},
    RereadCase{"1.000000000000125", "1.00000000000013"},
    // The text lies on or above the half, its double below it.
    RereadCase{"9.999999999999995", "9.99999999999999"},
    RereadCase{"123.4567890123455", "123.456789012345"},
    // The double lies a hair below the text: cutting it off would drop a unit.
    RereadCase{"0.00123456789012345", "0.00123456789012345"}));
// clang-format on

TEST(NumTxtTest, DigitValuesBecomeOneCharacter)
{
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(NUM_TXT(static_cast<double>(d)), std::string(1, static_cast<char>('0' + d)));
}

struct UnitCase
{
    std::string_view name;
    double value;
    std::optional<std::string_view> ohms;
    std::optional<std::string_view> farads;
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnitRangeTest : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitRangeTest, Resistance)
{
    EXPECT_EQ(OHM_RTN(GetParam().value), GetParam().ohms);
}

TEST_P(UnitRangeTest, Capacitance)
{
    EXPECT_EQ(PF_RTN(GetParam().value), GetParam().farads);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Ranges are closed below and open above; the number is divided by the
// range's lower limit.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boundaries, UnitRangeTest,
    ::testing::Values(
        UnitCase{"zero", 0.0, "0\u03A9", "0\uFF50\uFF26"},
        UnitCase{"negative_zero", -0.0, "0\u03A9", "0\uFF50\uFF26"},
        UnitCase{"below_one", 0.47, "0.47\u03A9", "0.47\uFF50\uFF26"},
        UnitCase{"top_of_first", 999.0, "999\u03A9", "999\uFF50\uFF26"},
        UnitCase{"one_thousand", 1000.0, "1K\u03A9", "1\uFF4E\uFF26"},
        UnitCase{"ten_thousand", 10e3, "10K\u03A9", "10\uFF4E\uFF26"},
        UnitCase{"forty_seven_hundred", 47e2, "4.7K\u03A9", "4.7\uFF4E\uFF26"},
        UnitCase{"mega_scaled_point", 0.47 * 1000000.0, "470K\u03A9", "470\uFF4E\uFF26"},
        UnitCase{"top_of_second", 999999.0, "999.999K\u03A9", "999.999\uFF4E\uFF26"},
        UnitCase{"one_million", 1e6, "1M\u03A9", "1\u03BC\uFF26"},
        UnitCase{"forty_seven_million", 47e6, "47M\u03A9", "47\u03BC\uFF26"},
        UnitCase{"top_of_third", 999999999.0, "999.999999M\u03A9", "999.999999\u03BC\uFF26"},
        UnitCase{"one_billion", 1e9, "1G\u03A9", "1\uFF4D\uFF26"},
        UnitCase{"ninety_nine_billion", 99e9, "99G\u03A9", "99\uFF4D\uFF26"},
        UnitCase{"top_of_fourth", 999999999999.0, "999.999999999G\u03A9",
                 "999.999999999\uFF4D\uFF26"},
        UnitCase{"ten_to_the_twelve", 1e12, std::nullopt, std::nullopt},
        UnitCase{"far_above", 1e300, std::nullopt, std::nullopt},
        UnitCase{"infinity", kInf, std::nullopt, std::nullopt},
        UnitCase{"negative", -1.0, std::nullopt, std::nullopt},
        UnitCase{"slightly_negative", -1e-300, std::nullopt, std::nullopt},
        UnitCase{"not_a_number", kNaN, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(UnitTextTest, CodePoints)
{
    EXPECT_EQ(kOhm, "\u03A9");
    EXPECT_EQ(kKiloOhm, "\u004B\u03A9");
    EXPECT_EQ(kMegaOhm, "\u004D\u03A9");
    EXPECT_EQ(kGigaOhm, "\u0047\u03A9");
    EXPECT_EQ(kPicoFarad, "\uFF50\uFF26");
    EXPECT_EQ(kNanoFarad, "\uFF4E\uFF26");
    EXPECT_EQ(kMicroFarad, "\u03BC\uFF26");
    EXPECT_EQ(kMilliFarad, "\uFF4D\uFF26");
}

} // namespace
} // namespace pelquin
