// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading_aids.h"

#include "band_panels.h"
#include "chip_panels.h"
#include "colour_tables.h"
#include "exact_value.h"
#include "fake_panel_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelquin {
namespace {

using testing::FakePanelView;

// --- the E-series tables ---------------------------------------------------------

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

const ESeries& seriesNamed(std::string_view name)
{
    for (const ESeries& series : kESeries)
        if (series.name == name)
            return series;
    throw std::invalid_argument(std::string(name));
}

// Each entry is 10^(i/n) rounded to the series' digits, except the listed
// ones: a mistyped entry shows up as a difference nobody listed.
TEST_P(ESeriesTableTest, IsTheRoundedGeometricSeriesExceptTheKnownDeviations)
{
    const SeriesCase& c = GetParam();
    const ESeries& series = seriesNamed(c.name);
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

// --- hints through the panels ---------------------------------------------------

enum class Panel
{
    FourBandOhms,
    FourBandFarads,
    FiveBand,
    ThreeChar,
    FourChar,
};

struct HintCase
{
    std::string_view name;
    Panel panel;
    std::vector<std::string_view> picks; // item texts, list by list
    std::string_view tolerance;          // item of AR_RANK2 or AR5_RANK2; empty for none
    std::string_view hint;
};

void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.name;
}

// The four panels over one view, driven as the window routes the events.
struct Panels
{
    explicit Panels(FakePanelView& view)
        : view(view), four(view), five(view), three(view), chip4(view)
    {
    }

    static Control firstList(Panel panel)
    {
        switch (panel) {
        case Panel::FourBandOhms:
        case Panel::FourBandFarads:
            return Control::AR_OM_0;
        case Panel::FiveBand:
            return Control::AR5_OM_0;
        case Panel::ThreeChar:
            return Control::CR_OM_0;
        case Panel::FourChar:
            break;
        }
        return Control::CR4_OM_0;
    }

    static Control answerBox(Panel panel)
    {
        switch (panel) {
        case Panel::FourBandOhms:
        case Panel::FourBandFarads:
            return Control::ANS_AR;
        case Panel::FiveBand:
            return Control::ANS_AR5;
        case Panel::ThreeChar:
            return Control::ANS_CR;
        case Panel::FourChar:
            break;
        }
        return Control::ANS_CR4;
    }

    void pick(Panel panel, int i, std::string_view item)
    {
        ASSERT_TRUE(view.selectText(controlAt(firstList(panel), i), item)) << item;
        switch (panel) {
        case Panel::FourBandOhms:
        case Panel::FourBandFarads:
            return four.AR_OM_Click(i);
        case Panel::FiveBand:
            return five.AR5_OM_Click(i);
        case Panel::ThreeChar:
            return three.CR_OM_Click(i);
        case Panel::FourChar:
            return chip4.CR4_OM_Click(i);
        }
    }

    void pickTolerance(Panel panel, std::string_view colour)
    {
        if (panel == Panel::FiveBand) {
            ASSERT_TRUE(view.selectText(Control::AR5_RANK2, colour));
            five.AR5_RANK2_Click();
        } else {
            ASSERT_TRUE(view.selectText(Control::AR_RANK2, colour));
            four.AR_RANK2_Click();
        }
    }

    void calculate(Panel panel)
    {
        switch (panel) {
        case Panel::FourBandOhms:
            return four.AR_SUM_Click();
        case Panel::FourBandFarads:
            return four.AC_SUM_Click();
        case Panel::FiveBand:
            return five.AR5_SUM_Click();
        case Panel::ThreeChar:
            return three.CR_SUM_Click();
        case Panel::FourChar:
            return chip4.CR4_SUM_Click();
        }
    }

    FakePanelView& view;
    FourBandPanel four;
    FiveBandPanel five;
    ThreeCharChipPanel three;
    FourCharChipPanel chip4;
};

// The hint a box carries after the case's picks, tolerance and press.
// `rank` is an item of AR_RANK1 to pick after the tolerance, if any.
Hint hintOf(const HintCase& c, bool toleranceFirst, std::string_view rank = {})
{
    FakePanelView view;
    Panels panels(view);
    const Control box = Panels::answerBox(c.panel);
    for (std::size_t i = 0; i < c.picks.size(); ++i)
        panels.pick(c.panel, static_cast<int>(i), c.picks[i]);
    if (toleranceFirst && !c.tolerance.empty())
        panels.pickTolerance(c.panel, c.tolerance);
    if (!rank.empty()) {
        EXPECT_TRUE(view.selectText(Control::AR_RANK1, rank));
        panels.four.AR_RANK1_Click();
    }
    panels.calculate(c.panel);
    EXPECT_TRUE(view.messages().empty());
    if (!toleranceFirst && !c.tolerance.empty()) {
        const std::string answer = view.answer(box);
        panels.pickTolerance(c.panel, c.tolerance);
        EXPECT_EQ(view.answer(box), answer); // the tolerance pick renews only the hint
    }
    return view.wholeHint(box);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The lines that start with `prefix`, in order.
std::vector<std::string> linesStarting(const std::string& text, std::string_view prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : linesOf(text))
        if (line.starts_with(prefix))
            found.push_back(line);
    return found;
}

// The series line is the second, after the working.
class SeriesLineTest : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(SeriesLineTest, NamesEverySeriesThatHoldsTheValue)
{
    const std::vector<std::string> lines = linesOf(hintOf(GetParam(), true).text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], GetParam().hint);
}

constexpr std::string_view kAll = "E系列：E3、E6、E12、E24、E48、E96、E192";
constexpr std::string_view kFourSeven = "E系列：E3、E6、E12、E24、E192";
constexpr std::string_view kNone = "E系列：該当なし（読み取りを確認してください）";
constexpr std::string_view kJumper = "0Ω：ゼロオーム抵抗（ジャンパー）です";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ESeries, SeriesLineTest,
    ::testing::Values(
        HintCase{"four_yellow_violet_red", Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"}, "", kFourSeven},
        HintCase{"four_white_brown_brown", Panel::FourBandOhms, {"白 9", "茶 1", "茶 1"}, "", "E系列：E24"},
        HintCase{"four_grey_red_black_pf", Panel::FourBandFarads, {"灰 8", "赤 2", "黒 0"}, "", "E系列：E12、E24"},
        HintCase{"four_yellow_yellow_red", Panel::FourBandOhms, {"黄 4", "黄 4", "赤 2"}, "", kNone},
        HintCase{"four_black_yellow_red_is_4_0", Panel::FourBandOhms, {"黒 0", "黄 4", "赤 2"}, "", kNone},
        // 1.0 is the 1.00 of the three-digit series too
        HintCase{"four_brown_black_red", Panel::FourBandOhms, {"茶 1", "黒 0", "赤 2"}, "", kAll},
        HintCase{"four_black_brown_red_is_1_0", Panel::FourBandOhms, {"黒 0", "茶 1", "赤 2"}, "", kAll},
        HintCase{"four_black_black_black", Panel::FourBandOhms, {"黒 0", "黒 0", "黒 0"}, "", kJumper},
        HintCase{"four_black_black_black_pf", Panel::FourBandFarads, {"黒 0", "黒 0", "黒 0"}, "", kNone},
        HintCase{"five_brown_black_black_black", Panel::FiveBand, {"茶 1", "黒 0", "黒 0", "黒 0"}, "", kAll},
        HintCase{"five_black_brown_black_black", Panel::FiveBand, {"黒 0", "茶 1", "黒 0", "黒 0"}, "", kAll},
        HintCase{"five_brown_black_brown_black", Panel::FiveBand, {"茶 1", "黒 0", "茶 1", "黒 0"}, "", "E系列：E192"},
        HintCase{"five_white_grey_grey_black", Panel::FiveBand, {"白 9", "灰 8", "灰 8", "黒 0"}, "", "E系列：E192"},
        HintCase{"five_white_white_white_white", Panel::FiveBand, {"白 9", "白 9", "白 9", "白 9"}, "", kNone},
        HintCase{"five_yellow_violet_black_brown", Panel::FiveBand, {"黄 4", "紫 7", "黒 0", "茶 1"}, "", kFourSeven},
        HintCase{"five_black_black_black_black", Panel::FiveBand, {"黒 0", "黒 0", "黒 0", "黒 0"}, "", kJumper},
        // three digits near both ends of E96 and E192
        HintCase{"chip_1000", Panel::FourChar, {"1", "0", "0", "0"}, "", kAll},
        HintCase{"chip_1010", Panel::FourChar, {"1", "0", "1", "0"}, "", "E系列：E192"},
        HintCase{"chip_1020", Panel::FourChar, {"1", "0", "2", "0"}, "", "E系列：E96、E192"},
        HintCase{"chip_1030", Panel::FourChar, {"1", "0", "3", "0"}, "", kNone},
        HintCase{"chip_9090", Panel::FourChar, {"9", "0", "9", "0"}, "", "E系列：E48、E96、E192"},
        HintCase{"chip_9100", Panel::FourChar, {"9", "1", "0", "0"}, "", "E系列：E24"},
        HintCase{"chip_9190", Panel::FourChar, {"9", "1", "9", "0"}, "", kNone},
        HintCase{"chip_9200", Panel::FourChar, {"9", "2", "0", "0"}, "", "E系列：E192"},
        HintCase{"chip_9530", Panel::FourChar, {"9", "5", "3", "0"}, "", "E系列：E48、E96、E192"},
        HintCase{"chip_9760", Panel::FourChar, {"9", "7", "6", "0"}, "", "E系列：E96、E192"},
        HintCase{"chip_9880", Panel::FourChar, {"9", "8", "8", "0"}, "", "E系列：E192"},
        HintCase{"chip_9900", Panel::FourChar, {"9", "9", "0", "0"}, "", kNone},
        HintCase{"chip_4750", Panel::FourChar, {"4", "7", "5", "0"}, "", "E系列：E96、E192"},
        HintCase{"chip_R001", Panel::FourChar, {"R", "0", "0", "1"}, "", kAll},
        HintCase{"chip_4L75", Panel::FourChar, {"4", "L", "7", "5"}, "", "E系列：E96、E192"},
        HintCase{"chip_0000", Panel::FourChar, {"0", "0", "0", "0"}, "", kJumper},
        HintCase{"chip_0R00", Panel::FourChar, {"0", "R", "0", "0"}, "", kJumper},
        HintCase{"chip_4R7", Panel::ThreeChar, {"4", "R", "7"}, "", kFourSeven},
        HintCase{"chip_R75", Panel::ThreeChar, {"R", "7", "5"}, "", "E系列：E24、E48、E96、E192"},
        HintCase{"chip_2L2", Panel::ThreeChar, {"2", "L", "2"}, "", "E系列：E3、E6、E12、E24"},
        HintCase{"chip_910", Panel::ThreeChar, {"9", "1", "0"}, "", "E系列：E24"},
        HintCase{"chip_0R5", Panel::ThreeChar, {"0", "R", "5"}, "", kNone},
        HintCase{"chip_000", Panel::ThreeChar, {"0", "0", "0"}, "", kJumper}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The whole tooltip, picked tolerance first and picked after the press.
class HintTest : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(HintTest, TheAnswerBoxCarriesIt)
{
    const HintCase& c = GetParam();
    EXPECT_EQ(hintOf(c, true).text, c.hint);
    if (!c.tolerance.empty()) {
        EXPECT_EQ(hintOf(c, false).text, c.hint);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Whole, HintTest,
    ::testing::Values(
        HintCase{"yellow_violet_red_gold", Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"}, "金",
                 "黄4・紫7・赤×100 = 4.7KΩ\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "許容差 ±5％：4.465KΩ 〜 4.935KΩ\n"
                 "色帯：5本帯 黄・紫・黒・茶\n"
                 "チップ表示：472／4701"},
        HintCase{"yellow_violet_red_blue", Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"}, "青",
                 "黄4・紫7・赤×100 = 4.7KΩ\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "許容差 ±0.25％：4.68825KΩ 〜 4.71175KΩ\n"
                 "色帯：5本帯 黄・紫・黒・茶\n"
                 "チップ表示：472／4701"},
        HintCase{"brown_black_red_brown", Panel::FourBandOhms, {"茶 1", "黒 0", "赤 2"}, "茶",
                 "茶1・黒0・赤×100 = 1KΩ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "許容差 ±1％：990Ω 〜 1.01KΩ\n"
                 "逆から読むと：12Ω（E12、E24、E192）\n"
                 "色帯：5本帯 茶・黒・黒・茶\n"
                 "チップ表示：102／1001／EIA-96 01B"},
        HintCase{"brown_black_orange_violet", Panel::FourBandOhms, {"茶 1", "黒 0", "橙 3"}, "紫",
                 "茶1・黒0・橙×1K = 10KΩ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "許容差 ±0.1％：9.99KΩ 〜 10.01KΩ\n"
                 "逆から読むと：73Ω（E系列に該当なし）\n"
                 "この向きの読みが有力です\n"
                 "色帯：5本帯 茶・黒・黒・赤\n"
                 "チップ表示：103／1002／EIA-96 01C"},
        HintCase{"brown_yellow_red_red", Panel::FourBandOhms, {"茶 1", "黄 4", "赤 2"}, "赤",
                 "茶1・黄4・赤×100 = 1.4KΩ\n"
                 "E系列：E48、E96、E192\n"
                 "許容差 ±2％：1.372KΩ 〜 1.428KΩ\n"
                 "逆から読むと：220KΩ（E3、E6、E12、E24）\n"
                 "色帯：5本帯 茶・黄・黒・茶\n"
                 "チップ表示：142／1401／EIA-96 15B"},
        HintCase{"orange_grey_red_gold", Panel::FourBandOhms, {"橙 3", "灰 8", "赤 2"}, "金",
                 "橙3・灰8・赤×100 = 3.8KΩ\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±5％：3.61KΩ 〜 3.99KΩ\n"
                 "E24（許容差±5％）にない値：近いのは 3.6KΩ と 3.9KΩ\n"
                 "見間違いかも：第２色が白なら 3.9KΩ（E12、E24）\n"
                 "色帯：5本帯 橙・灰・黒・茶\n"
                 "チップ表示：382／3801"},
        HintCase{"yellow_violet_black_green", Panel::FourBandOhms, {"黄 4", "紫 7", "黒 0"}, "緑",
                 "黄4・紫7・黒×1 = 47Ω\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "許容差 ±0.5％：46.765Ω 〜 47.235Ω\n"
                 "チップ表示：470／47R0"},
        HintCase{"black_black_black_gold", Panel::FourBandOhms, {"黒 0", "黒 0", "黒 0"}, "金",
                 "黒0・黒0・黒×1 = 0Ω\n" "0Ω：ゼロオーム抵抗（ジャンパー）です"},
        HintCase{"red_red_brown_silver_pf", Panel::FourBandFarads, {"赤 2", "赤 2", "茶 1"}, "銀",
                 "赤2・赤2・茶×10 = 220ｐＦ\n"
                 "E系列：E3、E6、E12、E24\n"
                 "許容差 ±10％：198ｐＦ 〜 242ｐＦ\n"
                 "220ｐＦ = 0.22ｎＦ\n"
                 "コンデンサの表示：221"},
        HintCase{"brown_black_yellow_pf", Panel::FourBandFarads, {"茶 1", "黒 0", "黄 4"}, "",
                 "茶1・黒0・黄×10K = 100ｎＦ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "100ｎＦ = 0.1μＦ\n"
                 "コンデンサの表示：104"},
        HintCase{"green_blue_brown_red_pf", Panel::FourBandFarads, {"緑 5", "青 6", "茶 1"}, "赤",
                 "緑5・青6・茶×10 = 560ｐＦ\n"
                 "E系列：E12、E24\n"
                 "許容差 ±2％：548.8ｐＦ 〜 571.2ｐＦ\n"
                 "E48（許容差±2％）にない値：近いのは 536ｐＦ と 562ｐＦ\n"
                 "逆から読むと：21μＦ（E96、E192）\n"
                 "560ｐＦ = 0.56ｎＦ\n"
                 "コンデンサの表示：561"},
        // below 10ｐＦ violet, blue and green are ±0.1, ±0.25 and ±0.5ｐＦ
        HintCase{"black_yellow_black_green_pf", Panel::FourBandFarads, {"黒 0", "黄 4", "黒 0"}, "緑",
                 "黒0・黄4・黒×1 = 4ｐＦ\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±0.5ｐＦ：3.5ｐＦ 〜 4.5ｐＦ\n"
                 "E24（4本帯の通例）にない値：近いのは 3.9ｐＦ と 4.3ｐＦ\n"
                 "4ｐＦ = 0.004ｎＦ\n"
                 "コンデンサの表示：4R0"},
        HintCase{"five_brown_black_black_red_brown", Panel::FiveBand, {"茶 1", "黒 0", "黒 0", "赤 2"}, "茶",
                 "茶1・黒0・黒0・赤×100 = 10KΩ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "許容差 ±1％：9.9KΩ 〜 10.1KΩ\n"
                 "逆から読むと：120Ω（E12、E24、E192）\n"
                 "色帯：4本帯 茶・黒・橙\n"
                 "チップ表示：103／1002／EIA-96 01C"},
        HintCase{"five_red_red_black_brown_green", Panel::FiveBand, {"赤 2", "赤 2", "黒 0", "茶 1"}, "緑",
                 "赤2・赤2・黒0・茶×10 = 2.2KΩ\n"
                 "E系列：E3、E6、E12、E24\n"
                 "許容差 ±0.5％：2.189KΩ 〜 2.211KΩ\n"
                 "E192（許容差±0.5％）にない値：近いのは 2.18KΩ と 2.21KΩ\n"
                 "見間違いかも：第１色が茶なら 1.2KΩ（E12、E24、E192）\n"
                 "見間違いかも：第２色が茶なら 2.1KΩ（E96、E192）\n"
                 "見間違いかも：第１色が橙なら 3.2KΩ（E192）\n"
                 "逆から読むと：51KΩ（E24）\n"
                 "色帯：4本帯 赤・赤・赤\n"
                 "チップ表示：222／2201"},
        HintCase{"five_blue_red_violet_black_brown", Panel::FiveBand, {"青 6", "赤 2", "紫 7", "黒 0"}, "茶",
                 "青6・赤2・紫7・黒×1 = 627Ω\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±1％：620.73Ω 〜 633.27Ω\n"
                 "E96（許容差±1％）にない値：近いのは 619Ω と 634Ω\n"
                 "逆から読むと：10.7KΩ（E96、E192）\n"
                 "逆から読むほうが有力です\n"
                 "チップ表示：6270"},
        HintCase{"five_white_white_white_white_colourless", Panel::FiveBand, {"白 9", "白 9", "白 9", "白 9"}, "無色",
                 "白9・白9・白9・白×1G = 999GΩ\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±20％：799.2GΩ 〜 1198.8GΩ\n"
                 "E6（許容差±20％）にない値：近いのは 680GΩ と 1000GΩ\n"
                 "チップ表示：9999"},
        HintCase{"chip_4R7", Panel::ThreeChar, {"4", "R", "7"}, "",
                 "4R7：R は小数点 → 4.7Ω\n" "E系列：E3、E6、E12、E24、E192\n" "チップ表示：4R70"},
        HintCase{"chip_4L7", Panel::ThreeChar, {"4", "L", "7"}, "",
                 "4L7：L は小数点で ×1M → 4.7MΩ\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "色帯：4本帯 黄・紫・緑／5本帯 黄・紫・黒・黄\n"
                 "チップ表示：4704"},
        HintCase{"chip_0R5", Panel::ThreeChar, {"0", "R", "5"}, "",
                 "0R5：R は小数点 → 0.5Ω\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "E24（3桁表示の通例）にない値：近いのは 0.47Ω と 0.51Ω\n"
                 "チップ表示：R500"},
        HintCase{"chip_1002", Panel::FourChar, {"1", "0", "0", "2"}, "",
                 "1002：100×100 = 10KΩ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "色帯：4本帯 茶・黒・橙／5本帯 茶・黒・黒・赤\n"
                 "チップ表示：103／EIA-96 01C"},
        HintCase{"chip_1030", Panel::FourChar, {"1", "0", "3", "0"}, "",
                 "1030：103×1 = 103Ω\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "E96（4桁表示の通例）にない値：近いのは 102Ω と 105Ω\n"
                 "色帯：5本帯 茶・黒・橙・黒"},
        HintCase{"chip_000", Panel::ThreeChar, {"0", "0", "0"}, "",
                 "000：0×1 = 0Ω\n" "0Ω：ゼロオーム抵抗（ジャンパー）です"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The range line of every 4-band marking at every tolerance, and of every
// 5-band marking at the two tolerances with the most digits and the widest
// spread: each end is the exact product of the value and 1 ∓ the tolerance,
// written by the exact formatter (pinned by its own table of cases). Below
// 10ｐＦ violet, blue and green are ±0.1, ±0.25 and ±0.5ｐＦ instead.
TEST(HintTest, EveryRangeIsExact)
{
    const auto rangeLine = [](const std::string& hint) {
        const std::vector<std::string> lines = linesStarting(hint, "許容差 ");
        return lines.size() == 1 ? lines[0].substr(lines[0].find("：")) : std::string();
    };
    const auto expected = [](std::uint64_t significand, int exponent, int hundredths,
                             Measure measure) {
        const auto t = static_cast<std::uint64_t>(hundredths);
        if (measure == Measure::Capacitance && significand < 10 && exponent == 0 && t <= 50)
            return "：" + valueText({significand * 100 - t, -2}, measure) + " 〜 " +
                   valueText({significand * 100 + t, -2}, measure);
        return "：" + valueText({significand * (10000 - t), exponent - 4}, measure) + " 〜 " +
               valueText({significand * (10000 + t), exponent - 4}, measure);
    };

    for (const ToleranceColour& tolerance : kToleranceColours) {
        SCOPED_TRACE(std::string(tolerance.colour));
        FakePanelView view;
        Panels panels(view);
        panels.pickTolerance(Panel::FourBandOhms, tolerance.colour);
        for (int code = 10; code < 1000; ++code) {
            const std::array<int, 3> digits{code / 100, code / 10 % 10, code % 10};
            for (int band = 0; band < 3; ++band)
                panels.pick(Panel::FourBandOhms, band,
                            kDigitColours[static_cast<std::size_t>(digits[band])].text);
            const std::uint64_t significand = static_cast<std::uint64_t>(code / 10);
            panels.four.AR_SUM_Click();
            ASSERT_EQ(rangeLine(view.hint(Control::ANS_AR)),
                      expected(significand, digits[2], tolerance.hundredths, Measure::Resistance))
                << code;
            panels.four.AC_SUM_Click();
            ASSERT_EQ(rangeLine(view.hint(Control::ANS_AR)),
                      expected(significand, digits[2], tolerance.hundredths, Measure::Capacitance))
                << code;
        }
    }

    for (std::string_view colour : {"青", "紫"}) {
        SCOPED_TRACE(std::string(colour));
        FakePanelView view;
        Panels panels(view);
        panels.pickTolerance(Panel::FiveBand, colour);
        for (int code = 10; code < 10000; ++code) {
            const std::array<int, 4> digits{code / 1000, code / 100 % 10, code / 10 % 10,
                                            code % 10};
            for (int band = 0; band < 4; ++band)
                panels.pick(Panel::FiveBand, band,
                            kDigitColours[static_cast<std::size_t>(digits[band])].text);
            panels.five.AR5_SUM_Click();
            ASSERT_EQ(rangeLine(view.hint(Control::ANS_AR5)),
                      expected(static_cast<std::uint64_t>(code / 10), digits[3],
                               *toleranceOf(colour), Measure::Resistance))
                << code;
        }
    }
}

// --- when the hint comes and goes ------------------------------------------------

// The tolerance line, or the empty text for none.
std::string rangeOf(const std::string& hint)
{
    const std::vector<std::string> lines = linesStarting(hint, "許容差 ");
    return lines.empty() ? std::string() : lines.front();
}

void pickBands(Panels& panels, Panel panel, std::vector<std::string_view> items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        panels.pick(panel, static_cast<int>(i), items[i]);
}

TEST(HintLifeTest, FourBandHintFollowsTolerancePicksAndGoesWithItsAnswer)
{
    FakePanelView view;
    Panels panels(view);
    FourBandPanel& panel = panels.four;

    // A tolerance pick with no answer shown writes no hint.
    panels.pickTolerance(Panel::FourBandOhms, "金");
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR).empty());

    pickBands(panels, Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"});
    panel.AR_SUM_Click();
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "許容差 ±5％：4.465KΩ 〜 4.935KΩ");

    panels.pickTolerance(Panel::FourBandOhms, "銀");
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "許容差 ±10％：4.23KΩ 〜 5.17KΩ");

    // A two-colour rank empties AR_RANK2: no single tolerance, no range.
    ASSERT_TRUE(view.selectText(Control::AR_RANK1, "金、黒"));
    panel.AR_RANK1_Click();
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "");
    EXPECT_EQ(linesOf(view.hint(Control::ANS_AR))[1], "E系列：E3、E6、E12、E24、E192");

    // The capacitance answer takes over the box and its hint.
    panels.pickTolerance(Panel::FourBandOhms, "金");
    panel.AC_SUM_Click();
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "許容差 ±5％：4.465ｎＦ 〜 4.935ｎＦ");

    // A refused calculation leaves the answer, and so its hint.
    view.clearHintLog();
    view.select(Control::AR_OM_1, -1);
    panel.AR_SUM_Click();
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR).empty());
    pickBands(panels, Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"});
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR).empty()); // the same colours again

    // A band change clears the answer and the hint with it; a later
    // tolerance pick brings neither back.
    panels.pick(Panel::FourBandOhms, 2, "橙 3");
    EXPECT_EQ(view.answer(Control::ANS_AR), "");
    EXPECT_EQ(view.hintWrites(Control::ANS_AR), std::vector<std::string>{""});
    panels.pickTolerance(Panel::FourBandOhms, "茶");
    EXPECT_EQ(view.hintWrites(Control::ANS_AR), std::vector<std::string>{""});

    panel.AR_SUM_Click();
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "許容差 ±1％：46.53KΩ 〜 47.47KΩ");
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR_RK).empty());
}

TEST(HintLifeTest, TypingIntoTheAnswerBoxRemovesTheHintUntilTheNextAnswer)
{
    FakePanelView view;
    Panels panels(view);
    pickBands(panels, Panel::FourBandOhms, {"茶 1", "黒 0", "赤 2"});
    panels.pickTolerance(Panel::FourBandOhms, "金");
    panels.four.AR_SUM_Click();
    ASSERT_FALSE(view.hint(Control::ANS_AR).empty());

    view.clearEvents();
    panels.four.ANS_AR_Edited();
    EXPECT_EQ(view.hint(Control::ANS_AR), "");
    EXPECT_TRUE(view.events().empty()); // the typed text stays
    panels.pickTolerance(Panel::FourBandOhms, "茶");
    EXPECT_EQ(view.hint(Control::ANS_AR), "");

    panels.four.AR_SUM_Click();
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR)), "許容差 ±1％：990Ω 〜 1.01KΩ");
    EXPECT_EQ(linesStarting(view.hint(Control::ANS_AR), "逆から読むと："),
              std::vector<std::string>{"逆から読むと：12Ω（E12、E24、E192）"});

    pickBands(panels, Panel::FiveBand, {"茶 1", "黒 0", "黒 0", "赤 2"});
    panels.pickTolerance(Panel::FiveBand, "金");
    panels.five.AR5_SUM_Click();
    ASSERT_FALSE(view.hint(Control::ANS_AR5).empty());
    panels.five.ANS_AR5_Edited();
    EXPECT_EQ(view.hint(Control::ANS_AR5), "");
    panels.pickTolerance(Panel::FiveBand, "茶");
    EXPECT_EQ(view.hint(Control::ANS_AR5), "");

    for (Panel panel : {Panel::ThreeChar, Panel::FourChar}) {
        const Control box = Panels::answerBox(panel);
        if (panel == Panel::ThreeChar)
            pickBands(panels, panel, {"4", "R", "7"});
        else
            pickBands(panels, panel, {"4", "R", "7", "0"});
        panels.calculate(panel);
        ASSERT_FALSE(view.hint(box).empty());
        panel == Panel::ThreeChar ? panels.three.ANS_CR_Edited() : panels.chip4.ANS_CR4_Edited();
        EXPECT_EQ(view.hint(box), "");
    }
    // Each box's hint is its own.
    EXPECT_FALSE(view.hint(Control::ANS_AR).empty());
}

TEST(HintLifeTest, FiveBandHintFollowsTolerancePicksAndGoesWithItsAnswer)
{
    FakePanelView view;
    Panels panels(view);
    pickBands(panels, Panel::FiveBand, {"茶 1", "黒 0", "黒 0", "赤 2"});
    panels.five.AR5_SUM_Click();
    const auto otherEnd = [&] {
        return linesStarting(view.hint(Control::ANS_AR5), "逆から読むと：");
    };
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR5)), "");
    EXPECT_TRUE(otherEnd().empty());

    panels.pickTolerance(Panel::FiveBand, "茶");
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR5)), "許容差 ±1％：9.9KΩ 〜 10.1KΩ");
    EXPECT_EQ(otherEnd(), std::vector<std::string>{"逆から読むと：120Ω（E12、E24、E192）"});
    panels.pickTolerance(Panel::FiveBand, "金");
    EXPECT_EQ(rangeOf(view.hint(Control::ANS_AR5)), "許容差 ±5％：9.5KΩ 〜 10.5KΩ");
    EXPECT_TRUE(otherEnd().empty());

    panels.pick(Panel::FiveBand, 0, "赤 2");
    EXPECT_EQ(view.answer(Control::ANS_AR5), "");
    EXPECT_EQ(view.hint(Control::ANS_AR5), "");
    view.clearHintLog();
    panels.pickTolerance(Panel::FiveBand, "茶");
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR5).empty());
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR5_RK).empty());
    // The 4-band panel's box is not the 5-band panel's.
    EXPECT_TRUE(view.hintWrites(Control::ANS_AR).empty());
}

TEST(HintLifeTest, ChipHintGoesWheneverItsAnswerIsCleared)
{
    for (Panel panel : {Panel::ThreeChar, Panel::FourChar}) {
        const bool four = panel == Panel::FourChar;
        SCOPED_TRACE(four ? "CR4" : "CR");
        const Control box = Panels::answerBox(panel);
        const Control first = Panels::firstList(panel);
        const std::vector<std::string_view> code =
            four ? std::vector<std::string_view>{"4", "R", "7", "0"}
                 : std::vector<std::string_view>{"4", "R", "7"};
        FakePanelView view;
        Panels panels(view);

        pickBands(panels, panel, code);
        panels.calculate(panel);
        EXPECT_EQ(linesOf(view.hint(box))[1], kFourSeven);

        // A missing position refuses and leaves answer and hint.
        view.clearHintLog();
        view.select(controlAt(first, 0), -1);
        panels.calculate(panel);
        EXPECT_TRUE(view.hintWrites(box).empty());

        // A changed position clears both.
        panels.pick(panel, 0, "5");
        EXPECT_EQ(view.answer(box), "");
        EXPECT_EQ(view.hintWrites(box), std::vector<std::string>{""});

        // A refused second marker clears both.
        panels.calculate(panel);
        ASSERT_FALSE(view.hint(box).empty());
        panels.pick(panel, 0, "L");
        ASSERT_EQ(view.messages().size(), 2u);
        EXPECT_EQ(view.answer(box), "");
        EXPECT_EQ(view.hint(box), "");

        // With the other marker gone, the calculation's own refusal clears
        // them again once an answer has come back.
        panels.pick(panel, 1, "1");
        panels.calculate(panel); // the refused "L" is now the only marker
        ASSERT_FALSE(view.hint(box).empty());
        view.select(controlAt(first, 2), 10); // "R" shown beside the "L"
        panels.calculate(panel);
        EXPECT_EQ(view.answer(box), "");
        EXPECT_EQ(view.hint(box), "");
    }
}

// --- the same value in the other markings ------------------------------------

// A value as its significant digits without trailing zeros and its power of ten.
using Normal = std::pair<std::uint64_t, int>;

// The value of an answer text, whatever its unit: "4.7KΩ" and "4.7ｎＦ" are both
// 47 × 10^2. Read here digit by digit, so that it shares nothing with the code
// under test.
Normal parseValue(std::string_view text)
{
    static const std::array<std::pair<std::string_view, int>, 8> kUnits{{
        {"KΩ", 3},
        {"MΩ", 6},
        {"GΩ", 9},
        {"Ω", 0},
        {"ｐＦ", 0},
        {"ｎＦ", 3},
        {"μＦ", 6},
        {"ｍＦ", 9},
    }};
    std::uint64_t significand = 0;
    int exponent = 0;
    bool fraction = false;
    std::size_t i = 0;
    for (; i < text.size() && (text[i] == '.' || (text[i] >= '0' && text[i] <= '9')); ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        significand = significand * 10 + static_cast<std::uint64_t>(text[i] - '0');
        exponent -= fraction ? 1 : 0;
    }
    const std::string_view unit = text.substr(i);
    const auto at =
        std::find_if(kUnits.begin(), kUnits.end(), [&](const auto& u) { return u.first == unit; });
    if (i == 0 || at == kUnits.end())
        throw std::invalid_argument(std::string(text));
    exponent += at->second;
    if (significand == 0)
        return {0, 0};
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {significand, exponent};
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + separator.size();
    }
}

// A small EIA-96 reader: the number of the E96 entry, then the multiplier letter.
Normal readEia96(std::string_view code)
{
    EXPECT_EQ(code.size(), 3u) << code;
    const int number = (code[0] - '0') * 10 + (code[1] - '0');
    EXPECT_TRUE(number >= 1 && number <= 96) << code;
    const std::string_view letters = "ZYXABCDEF"; // ×0.001 … ×100000
    const std::size_t letter = letters.find(code[2]);
    EXPECT_NE(letter, std::string_view::npos) << code;
    return parseValue(
        valueText({static_cast<std::uint64_t>(kE96[static_cast<std::size_t>(number - 1)]),
                   static_cast<int>(letter) - 3},
                  Measure::Resistance));
}

// Every notation a hint lists, entered into its own panel (the EIA-96 code
// read by the reader above), gives the value the marking itself answered; and
// that answer is the exact formatter's, as the working line ends with it. The
// spoken text carries none of the symbols the tooltip shows.
class OtherMarkingsRoundTrip : public ::testing::Test
{
protected:
    // The value the listed notations give, after checking each against `value`.
    void checkHint(const Hint& hint, const std::string& answer, std::string_view marking)
    {
        SCOPED_TRACE(std::string(marking) + "\n" + hint.text);
        const Normal value = parseValue(answer);
        const std::vector<std::string> lines = linesOf(hint.text);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines[0].ends_with(" = " + answer) || lines[0].ends_with(" → " + answer));

        for (const std::string& line : linesStarting(hint.text, "色帯：")) {
            for (const std::string& item :
                 split(line.substr(std::string_view("色帯：").size()), "／")) {
                const bool four = item.starts_with("4本帯 ");
                ASSERT_TRUE(four || item.starts_with("5本帯 ")) << item;
                const Panel panel = four ? Panel::FourBandOhms : Panel::FiveBand;
                const std::vector<std::string> colours =
                    split(std::string_view(item).substr(std::string_view("4本帯 ").size()), "・");
                ASSERT_EQ(colours.size(), four ? 3u : 4u) << item;
                std::vector<std::string> picks;
                for (const std::string& colour : colours) {
                    const auto row = std::find_if(
                        kDigitColours.begin(), kDigitColours.end(),
                        [&](const DigitColour& d) { return d.text.starts_with(colour + " "); });
                    ASSERT_NE(row, kDigitColours.end()) << colour;
                    picks.emplace_back(row->text);
                }
                EXPECT_NE(picks.front(), "黒 0") << item; // a real part starts with a colour
                EXPECT_EQ(parseValue(enter(panel, picks)), value) << item;
            }
        }
        for (const std::string& line : linesStarting(hint.text, "チップ表示：")) {
            for (const std::string& item :
                 split(line.substr(std::string_view("チップ表示：").size()), "／")) {
                if (item.starts_with("EIA-96 ")) {
                    EXPECT_EQ(readEia96(item.substr(7)), value) << item;
                    continue;
                }
                ASSERT_TRUE(item.size() == 3 || item.size() == 4) << item;
                EXPECT_EQ(parseValue(enterCode(item)), value) << item;
            }
        }
        for (const std::string& line : linesStarting(hint.text, "コンデンサの表示：")) {
            const std::string code = line.substr(std::string_view("コンデンサの表示：").size());
            ASSERT_EQ(code.size(), 3u) << line;
            EXPECT_EQ(parseValue(enterCode(code)), value) << line;
        }
        for (const std::string& line : linesStarting(hint.text, answer + " = ")) {
            EXPECT_EQ(parseValue(line.substr(answer.size() + 3)), value) << line;
        }
        for (std::string_view symbol : {"Ω", "Ｆ", "±", "％", "〜", "×", "→", "・", "／"})
            EXPECT_EQ(hint.spoken.find(symbol), std::string::npos) << symbol << "\n" << hint.spoken;
    }

    std::string enter(Panel panel, const std::vector<std::string>& picks)
    {
        FakePanelView view;
        Panels panels(view);
        for (std::size_t i = 0; i < picks.size(); ++i)
            panels.pick(panel, static_cast<int>(i), picks[i]);
        panels.calculate(panel);
        EXPECT_TRUE(view.messages().empty());
        return view.answer(Panels::answerBox(panel));
    }

    std::string enterCode(const std::string& code)
    {
        std::vector<std::string> picks;
        for (const char c : code)
            picks.emplace_back(1, c);
        return enter(code.size() == 3 ? Panel::ThreeChar : Panel::FourChar, picks);
    }

    // What the marking answers and the hint it carries.
    std::pair<std::string, Hint> read(Panel panel, const std::vector<std::string>& picks)
    {
        FakePanelView view;
        Panels panels(view);
        for (std::size_t i = 0; i < picks.size(); ++i)
            panels.pick(panel, static_cast<int>(i), picks[i]);
        panels.calculate(panel);
        const Control box = Panels::answerBox(panel);
        return {view.answer(box), view.wholeHint(box)};
    }

    void everyBandMarking(Panel panel, int bands)
    {
        int codes = 1;
        for (int i = 0; i < bands; ++i)
            codes *= 10;
        for (int code = 0; code < codes; ++code) {
            std::vector<std::string> picks;
            for (int i = bands - 1, rest = code; i >= 0; --i, rest /= 10)
                picks.insert(picks.begin(),
                             std::string(kDigitColours[static_cast<std::size_t>(rest % 10)].text));
            const auto [answer, hint] = read(panel, picks);
            checkHint(hint, answer, std::to_string(code));
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }

    void everyChipMarking(int length)
    {
        int codes = 1;
        for (int i = 0; i < length; ++i)
            codes *= static_cast<int>(kChipCharacters.size());
        for (int code = 0; code < codes; ++code) {
            std::vector<std::string> picks;
            int markers = 0;
            for (int i = 0, rest = code; i < length; ++i, rest /= 12) {
                picks.emplace_back(kChipCharacters[static_cast<std::size_t>(rest % 12)]);
                markers += rest % 12 >= 10 ? 1 : 0;
            }
            if (markers > 1)
                continue; // refused: no answer, no hint
            const auto [answer, hint] =
                read(length == 3 ? Panel::ThreeChar : Panel::FourChar, picks);
            std::string printed;
            for (const std::string& p : picks)
                printed += p;
            EXPECT_TRUE(std::holds_alternative<ChipPart>(hint.part));
            if (const auto* chip = std::get_if<ChipPart>(&hint.part)) {
                EXPECT_EQ(chip->code, printed);
            }
            checkHint(hint, answer, printed);
            if (HasFailure())
                return;
        }
    }
};

TEST_F(OtherMarkingsRoundTrip, EveryFourBandMarking)
{
    everyBandMarking(Panel::FourBandOhms, 3);
    everyBandMarking(Panel::FourBandFarads, 3);
}

TEST_F(OtherMarkingsRoundTrip, EveryFiveBandMarking)
{
    everyBandMarking(Panel::FiveBand, 4);
}

TEST_F(OtherMarkingsRoundTrip, EveryChipMarking)
{
    everyChipMarking(3);
    everyChipMarking(4);
}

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

// --- nearest standard values and likely misreadings ---------------------------

struct RuleCase
{
    std::string_view name;
    Panel panel;
    std::vector<std::string_view> picks;
    std::string_view tolerance; // AR_RANK2 or AR5_RANK2; empty for none
    std::string_view rank;      // AR_RANK1; empty for none
    std::string_view nearest;   // the nearest-values line; empty: none
    std::vector<std::string_view> misreadings;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadingRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(ReadingRuleTest, OnlyWhenTheValueIsNotInItsSeries)
{
    const RuleCase& c = GetParam();
    const std::string hint = hintOf({c.name, c.panel, c.picks, c.tolerance, {}}, true, c.rank).text;
    std::vector<std::string> found;
    for (const std::string& line : linesOf(hint))
        if (line.find("にない値：") != std::string::npos)
            found.push_back(line);
    EXPECT_EQ(found, c.nearest.empty() ? std::vector<std::string>{}
                                       : std::vector<std::string>{std::string(c.nearest)});
    const std::vector<std::string> misreadings = linesStarting(hint, "見間違いかも：");
    EXPECT_EQ(misreadings, std::vector<std::string>(c.misreadings.begin(), c.misreadings.end()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadingRuleTest,
    ::testing::Values(
        RuleCase{"grey_for_white_gives_e12", Panel::FourBandOhms, {"橙 3", "灰 8", "赤 2"}, "金", "",
                 "E24（許容差±5％）にない値：近いのは 3.6KΩ と 3.9KΩ",
                 {"見間違いかも：第２色が白なら 3.9KΩ（E12、E24）"}},
        RuleCase{"red_for_brown_in_the_first_band", Panel::FourBandOhms, {"赤 2", "灰 8", "赤 2"}, "", "",
                 "E24（4本帯の通例）にない値：近いのは 2.7KΩ と 3KΩ",
                 {"見間違いかも：第１色が茶なら 1.8KΩ（E12、E24、E192）"}},
        RuleCase{"blue_for_violet_under_poor_light", Panel::FourBandOhms, {"紫 7", "赤 2", "赤 2"}, "金", "",
                 "E24（許容差±5％）にない値：近いのは 6.8KΩ と 7.5KΩ",
                 {"見間違いかも：第１色が青なら 6.2KΩ（E24）"}},
        RuleCase{"no_confusable_colour", Panel::FourBandOhms, {"黄 4", "黄 4", "赤 2"}, "", "",
                 "E24（4本帯の通例）にない値：近いのは 4.3KΩ と 4.7KΩ", {}},
        RuleCase{"in_its_series_nothing_more", Panel::FourBandOhms, {"茶 1", "灰 8", "赤 2"}, "金", "", "", {}},
        RuleCase{"e12_value_with_silver", Panel::FourBandOhms, {"茶 1", "赤 2", "赤 2"}, "銀", "", "", {}},
        RuleCase{"e24_value_with_silver", Panel::FourBandOhms, {"茶 1", "茶 1", "赤 2"}, "銀", "",
                 "E12（許容差±10％）にない値：近いのは 1KΩ と 1.2KΩ",
                 {"見間違いかも：第２色が赤なら 1.2KΩ（E12、E24、E192）"}},
        RuleCase{"e96_value_suspect_with_gold", Panel::FiveBand, {"赤 2", "茶 1", "緑 5", "茶 1"}, "金", "",
                 "E24（許容差±5％）にない値：近いのは 2KΩ と 2.2KΩ", {}},
        RuleCase{"e96_value_fine_without_tolerance", Panel::FiveBand, {"赤 2", "茶 1", "緑 5", "茶 1"}, "", "", "", {}},
        RuleCase{"at_most_three_smallest_series_first", Panel::FiveBand, {"赤 2", "赤 2", "黒 0", "茶 1"}, "緑", "",
                 "E192（許容差±0.5％）にない値：近いのは 2.18KΩ と 2.21KΩ",
                 {"見間違いかも：第１色が茶なら 1.2KΩ（E12、E24、E192）",
                  "見間違いかも：第２色が茶なら 2.1KΩ（E96、E192）",
                  "見間違いかも：第１色が橙なら 3.2KΩ（E192）"}},
        RuleCase{"next_decade_above", Panel::FiveBand, {"白 9", "白 9", "白 9", "黒 0"}, "", "",
                 "E96（5本帯の通例）にない値：近いのは 976Ω と 1KΩ", {}},
        RuleCase{"rank_letter_j", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "金、黒",
                 "E24（ランクJは±5％）にない値：近いのは 4.3ｎＦ と 4.7ｎＦ", {}},
        RuleCase{"rank_letter_m", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "黒、茶",
                 "E6（ランクMは±20％）にない値：近いのは 3.3ｎＦ と 4.7ｎＦ", {}},
        RuleCase{"rank_letter_z_wider_than_any_colour", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "白、なし",
                 "E3（ランクZ）にない値：近いのは 2.2ｎＦ と 4.7ｎＦ", {}},
        RuleCase{"picofarads_below_ten_take_the_usual_series", Panel::FourBandFarads, {"黒 0", "黄 4", "黒 0"}, "緑", "",
                 "E24（4本帯の通例）にない値：近いのは 3.9ｐＦ と 4.3ｐＦ", {}},
        RuleCase{"zero_ohm_jumper", Panel::FourBandOhms, {"黒 0", "黒 0", "黒 0"}, "金", "", "", {}},
        RuleCase{"three_char_chip", Panel::ThreeChar, {"1", "R", "4"}, "", "",
                 "E24（3桁表示の通例）にない値：近いのは 1.3Ω と 1.5Ω", {}},
        RuleCase{"four_char_chip", Panel::FourChar, {"1", "0", "3", "0"}, "", "",
                 "E96（4桁表示の通例）にない値：近いのは 102Ω と 105Ω", {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- the spoken text and the drawings --------------------------------------------

TEST(SpokenTextTest, SymbolsInWords)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"4.7KΩ", "4.7キロオーム"},
        {"1MΩ 〜 2GΩ", "1メガオームから2ギガオーム"},
        {"0.47Ω", "0.47オーム"},
        {"許容差 ±5％：800ｐＦ 〜 1.2ｎＦ",
         "許容差 プラスマイナス5パーセント：800ピコファラドから1.2ナノファラド"},
        {"100ｎＦ = 0.1μＦ", "100ナノファラド、イコール 0.1マイクロファラド"},
        {"茶1・黒0・橙×1K = 10KΩ", "茶1、黒0、橙かける1キロ、イコール 10キロオーム"},
        {"4L7：L は小数点で ×1M → 4.7MΩ", "4L7：L は小数点で かける1メガ、4.7メガオーム"},
        {"色帯：4本帯 茶・黒・橙／5本帯 茶・黒・黒・赤",
         "色帯：4本帯 茶、黒、橙、5本帯 茶、黒、黒、赤"},
        {"見間違いかも：第２色が白なら 3.9KΩ（E12、E24）",
         "見間違いかも：第２色が白なら 3.9キロオーム、E12、E24"},
        // letters of codes and series stay letters
        {"チップ表示：103／EIA-96 01C", "チップ表示：103、EIA-96 01C"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(spokenText(text), spoken) << text;
}

TEST(HintDrawingTest, ThePartAsPickedAndTurnedRoundWhenReadFromTheOtherEnd)
{
    FakePanelView view;
    Panels panels(view);
    pickBands(panels, Panel::FourBandOhms, {"茶 1", "黒 0", "赤 2"});
    panels.four.AR_SUM_Click();
    const auto banded = [](const PartDrawing& drawing) {
        EXPECT_TRUE(std::holds_alternative<BandedPart>(drawing));
        return std::holds_alternative<BandedPart>(drawing) ? std::get<BandedPart>(drawing)
                                                           : BandedPart{};
    };
    BandedPart part = banded(view.wholeHint(Control::ANS_AR).part);
    EXPECT_EQ(part.body, BandedPart::Body::CarbonFilm);
    EXPECT_EQ(part.bands, (std::vector<std::string_view>{"茶", "黒", "赤"}));
    EXPECT_EQ(part.tolerance, "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR).turned));

    // Gold cannot start a reading: no other end, no turned part.
    panels.pickTolerance(Panel::FourBandOhms, "金");
    EXPECT_EQ(banded(view.wholeHint(Control::ANS_AR).part).tolerance, "金");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR).turned));

    // Brown at both ends: 12Ω with a brown tolerance band from the other end.
    panels.pickTolerance(Panel::FourBandOhms, "茶");
    const Hint& hint = view.wholeHint(Control::ANS_AR);
    ASSERT_NE(hint.text.find("逆から読むと：12Ω"), std::string::npos);
    part = banded(hint.turned);
    EXPECT_EQ(part.body, BandedPart::Body::CarbonFilm);
    EXPECT_EQ(part.bands, (std::vector<std::string_view>{"茶", "赤", "黒"}));
    EXPECT_EQ(part.tolerance, "茶");

    // The 5-band part is metal film, turned round the same way.
    pickBands(panels, Panel::FiveBand, {"赤 2", "赤 2", "黒 0", "茶 1"});
    panels.pickTolerance(Panel::FiveBand, "緑");
    panels.five.AR5_SUM_Click();
    const Hint& five = view.wholeHint(Control::ANS_AR5);
    EXPECT_EQ(banded(five.part).body, BandedPart::Body::MetalFilm);
    EXPECT_EQ(banded(five.part).bands, (std::vector<std::string_view>{"赤", "赤", "黒", "茶"}));
    part = banded(five.turned);
    EXPECT_EQ(part.body, BandedPart::Body::MetalFilm);
    EXPECT_EQ(part.bands, (std::vector<std::string_view>{"緑", "茶", "黒", "赤"}));
    EXPECT_EQ(part.tolerance, "赤");

    // A band change takes the drawings with the hint.
    panels.pick(Panel::FiveBand, 0, "橙 3");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR5).part));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR5).turned));
}

} // namespace
} // namespace pelquin
