// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelquin {
namespace {

struct SeriesCase
{
    std::string_view name;
    int count;
    // Entries where the standard does not take the rounded geometric series:
    // the entry and what rounding 10^(i/n) would give.
    std::map<int, int> deviations;
};

void PrintTo(const SeriesCase& c, std::ostream* os)
{
    *os << c.name;
}

class ESeriesTableTest : public ::testing::TestWithParam<SeriesCase>
{
};

// Each entry is 10^(i/n) rounded to the series' digits, except the listed
// ones: a mistyped entry shows up as a difference nobody listed.
TEST_P(ESeriesTableTest, IsTheRoundedGeometricSeriesExceptTheKnownDeviations)
{
    const SeriesCase& c = GetParam();
    const ESeries& series = seriesNamed(c.name);
    ASSERT_EQ(series.name, c.name);
    ASSERT_EQ(static_cast<int>(series.steps.size()), c.count);
    const double scale = series.digits == 2 ? 10.0 : 100.0;
    std::map<int, int> deviations;
    for (int i = 0; i < c.count; ++i) {
        const int geometric =
            static_cast<int>(std::lround(std::pow(10.0, static_cast<double>(i) / c.count) * scale));
        const int entry = series.steps[static_cast<std::size_t>(i)];
        if (entry != geometric)
            deviations[entry] = geometric;
    }
    EXPECT_EQ(deviations, c.deviations);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Iec60063, ESeriesTableTest,
    ::testing::Values(
        SeriesCase{"E3", 3, {{47, 46}}},
        SeriesCase{"E6", 6, {{33, 32}, {47, 46}}},
        SeriesCase{"E12", 12, {{27, 26}, {33, 32}, {39, 38}, {47, 46}, {82, 83}}},
        SeriesCase{"E24", 24, {{27, 26}, {30, 29}, {33, 32}, {36, 35}, {39, 38}, {43, 42}, {47, 46}, {82, 83}}},
        SeriesCase{"E48", 48, {}},
        SeriesCase{"E96", 96, {}},
        SeriesCase{"E192", 192, {{920, 919}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Each series is every other entry of the next finer one of the same digits.
TEST(ESeriesTableTest, EachSeriesIsEveryOtherEntryOfTheNextFiner)
{
    for (std::size_t k = 0; k + 1 < kESeries.size(); ++k) {
        const ESeries& coarse = kESeries[k];
        const ESeries& fine = kESeries[k + 1];
        if (coarse.digits != fine.digits)
            continue;
        SCOPED_TRACE(coarse.name);
        ASSERT_EQ(fine.steps.size(), 2 * coarse.steps.size());
        for (std::size_t i = 0; i < coarse.steps.size(); ++i)
            EXPECT_EQ(coarse.steps[i], fine.steps[2 * i]) << i;
    }
}

// The series whose standard values a test looks at: each series alone, and
// what a parts drawer holds for each.
std::vector<std::vector<const ESeries*>> everyStock()
{
    std::vector<std::vector<const ESeries*>> stocks;
    for (const ESeries& series : kESeries) {
        stocks.push_back({&series});
        if (stockFor(series).size() > 1)
            stocks.push_back(stockFor(series));
    }
    return stocks;
}

std::string namesOf(const std::vector<const ESeries*>& stock)
{
    std::string names;
    for (const ESeries* series : stock)
        names += std::string(series->name) + " ";
    return names;
}

// The drawer holds E24 beside the series of every tolerance tighter than
// ±5 %, and nothing beside E24 and the coarser ones.
TEST(ESeriesStockTest, E24BesideTheSeriesFinerThanIt)
{
    const std::map<std::string_view, std::string> expected{
        {"E3", "E3 "},       {"E6", "E6 "},       {"E12", "E12 "},       {"E24", "E24 "},
        {"E48", "E48 E24 "}, {"E96", "E96 E24 "}, {"E192", "E192 E24 "},
    };
    for (const ESeries& series : kESeries)
        EXPECT_EQ(namesOf(stockFor(series)), expected.at(series.name));
    for (const auto& [hundredths, name] :
         std::vector<std::pair<int, std::string_view>>{{10, "E192"},
                                                       {50, "E192"},
                                                       {100, "E96"},
                                                       {200, "E48"},
                                                       {500, "E24"},
                                                       {1000, "E12"},
                                                       {2000, "E6"},
                                                       {3000, "E3"}}) {
        EXPECT_EQ(seriesForTolerance(hundredths).name, name) << hundredths;
    }
}

// Every three-digit significand in two decades, against each series and each
// drawer's union: the two values given are members, one below and one above
// the value, with no member between them. The members are listed from the
// tables here, three decades of them, so the check does not go through the
// search it checks.
TEST(ESeriesNearestTest, BothNeighboursAreMembersOnEitherSideWithNoneBetween)
{
    for (const std::vector<const ESeries*>& stock : everyStock()) {
        SCOPED_TRACE(namesOf(stock));
        for (const int decade : {-2, 4}) {
            std::vector<DecimalValue> members;
            for (const ESeries* series : stock)
                for (const int step : series->steps)
                    for (const int shift : {-1, 0, 1})
                        members.push_back({static_cast<std::uint64_t>(step),
                                           decade + shift - (series->digits - 3)});
            const auto isMember = [&](DecimalValue v) {
                for (const DecimalValue& m : members)
                    if (compare(m, v) == 0)
                        return true;
                return false;
            };
            for (std::uint64_t significand = 100; significand < 1000; ++significand) {
                const DecimalValue value{significand, decade};
                if (isMember(value))
                    continue;
                ASSERT_FALSE(inAny(stock, value)) << significand;
                const auto [low, high] = nearestValues(stock, value);
                ASSERT_TRUE(isMember(low)) << significand;
                ASSERT_TRUE(isMember(high)) << significand;
                ASSERT_LT(compare(low, value), 0) << significand;
                ASSERT_GT(compare(high, value), 0) << significand;
                for (const DecimalValue& m : members)
                    ASSERT_FALSE(compare(low, m) < 0 && compare(m, high) < 0)
                        << significand << ": " << m.significand << "e" << m.exponent;
            }
        }
    }
}

} // namespace
} // namespace pelquin
