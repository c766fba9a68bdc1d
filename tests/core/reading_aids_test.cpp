// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading_aids.h"

#include "band_panels.h"
#include "chip_panels.h"
#include "colour_tables.h"
#include "e_series.h"
#include "exact_value.h"
#include "fake_panel_view.h"
#include "hint_words.h"
#include "notations.h"
#include "spoken_text.h"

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
                 "許容差±5％で使う E24 系列にない値：近いのは 3.6KΩ と 3.9KΩ\n"
                 "読み違いの可能性：第２色が白なら 3.9KΩ（E12、E24）\n"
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
                 "逆から読むと：21μＦ（E96、E192）\n"
                 "560ｐＦ = 0.56ｎＦ\n"
                 "コンデンサの表示：561"},
        // below 10ｐＦ violet, blue and green are ±0.1, ±0.25 and ±0.5ｐＦ, and
        // the capacitor code of 1.0 to 9.9ｐＦ ends in 9, for ×0.1
        HintCase{"black_yellow_black_green_pf", Panel::FourBandFarads, {"黒 0", "黄 4", "黒 0"}, "緑",
                 "黒0・黄4・黒×1 = 4ｐＦ\n"
                 "E系列：該当なし（10ｐＦ 未満は 0.1ｐＦ 刻みで作られます）\n"
                 "第１色に黒は使いません\n"
                 "許容差 ±0.5ｐＦ：3.5ｐＦ 〜 4.5ｐＦ\n"
                 "コンデンサの表示：409"},
        HintCase{"yellow_violet_black_pf", Panel::FourBandFarads, {"黄 4", "紫 7", "黒 0"}, "",
                 "黄4・紫7・黒×1 = 47ｐＦ\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "47ｐＦ = 0.047ｎＦ\n"
                 "コンデンサの表示：470"},
        // no code and no conversion anyone writes: not "47000μＦ"
        HintCase{"yellow_violet_white_pf", Panel::FourBandFarads, {"黄 4", "紫 7", "白 9"}, "",
                 "黄4・紫7・白×1G = 47ｍＦ\n" "E系列：E3、E6、E12、E24、E192"},
        HintCase{"brown_black_grey_pf", Panel::FourBandFarads, {"茶 1", "黒 0", "灰 8"}, "",
                 "茶1・黒0・灰×100M = 1ｍＦ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "1ｍＦ = 1000μＦ"},
        HintCase{"yellow_violet_red_pf", Panel::FourBandFarads, {"黄 4", "紫 7", "赤 2"}, "",
                 "黄4・紫7・赤×100 = 4.7ｎＦ\n"
                 "E系列：E3、E6、E12、E24、E192\n"
                 "4.7ｎＦ = 4700ｐＦ\n"
                 "コンデンサの表示：472"},
        HintCase{"brown_black_violet_pf", Panel::FourBandFarads, {"茶 1", "黒 0", "紫 7"}, "",
                 "茶1・黒0・紫×10M = 100μＦ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "100μＦ = 0.1ｍＦ\n"
                 "コンデンサの表示：107"},
        // a black first band: the same value as parts are marked
        HintCase{"black_yellow_violet", Panel::FourBandOhms, {"黒 0", "黄 4", "紫 7"}, "",
                 "黒0・黄4・紫×10M = 40MΩ\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "通常は 黄・黒・青 と表示します（第１色に黒は使いません）\n"
                 "4本帯で通例の E24 系列にない値：近いのは 39MΩ と 43MΩ\n"
                 "色帯：5本帯 黄・黒・黒・緑\n"
                 "チップ表示：406／4005"},
        HintCase{"five_black_brown_black_brown", Panel::FiveBand, {"黒 0", "茶 1", "黒 0", "茶 1"}, "",
                 "黒0・茶1・黒0・茶×10 = 100Ω\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "通常は 茶・黒・黒・黒 と表示します（第１色に黒は使いません）\n"
                 "色帯：4本帯 茶・黒・茶\n"
                 "チップ表示：101／1000／EIA-96 01A"},
        // 1Ω takes a gold multiplier on a 4-band part, which the lists do not have
        HintCase{"black_brown_black", Panel::FourBandOhms, {"黒 0", "茶 1", "黒 0"}, "",
                 "黒0・茶1・黒×1 = 1Ω\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "第１色に黒は使いません\n"
                 "チップ表示：1R0／1R00／EIA-96 01Y"},
        // the same value from both ends: no other-end line
        HintCase{"brown_red_red_brown", Panel::FourBandOhms, {"茶 1", "赤 2", "赤 2"}, "茶",
                 "茶1・赤2・赤×100 = 1.2KΩ\n"
                 "E系列：E12、E24、E192\n"
                 "許容差 ±1％：1.188KΩ 〜 1.212KΩ\n"
                 "色帯：5本帯 茶・赤・黒・茶\n"
                 "チップ表示：122／1201"},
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
                 "逆から読むと：51KΩ（E24）\n"
                 "色帯：4本帯 赤・赤・赤\n"
                 "チップ表示：222／2201"},
        HintCase{"five_blue_red_violet_black_brown", Panel::FiveBand, {"青 6", "赤 2", "紫 7", "黒 0"}, "茶",
                 "青6・赤2・紫7・黒×1 = 627Ω\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±1％：620.73Ω 〜 633.27Ω\n"
                 "許容差±1％で使う E96・E24 系列にない値：近いのは 620Ω と 634Ω\n"
                 "逆から読むと：10.7KΩ（E96、E192）\n"
                 "逆から読むほうが有力です\n"
                 "チップ表示：6270"},
        HintCase{"five_white_white_white_white_colourless", Panel::FiveBand, {"白 9", "白 9", "白 9", "白 9"}, "無色",
                 "白9・白9・白9・白×1G = 999GΩ\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "許容差 ±20％：799.2GΩ 〜 1198.8GΩ\n"
                 "許容差±20％で使う E6 系列にない値：近いのは 680GΩ と 1000GΩ\n"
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
                 "通常は R50 と表示します（先頭に 0 は付けません）\n"
                 "3桁表示で通例の E24 系列にない値：近いのは 0.47Ω と 0.51Ω\n"
                 "チップ表示：R500"},
        HintCase{"chip_010", Panel::ThreeChar, {"0", "1", "0"}, "",
                 "010：1×1 = 1Ω\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "通常は 1R0 と表示します（先頭に 0 は付けません）\n"
                 "チップ表示：1R00／EIA-96 01Y"},
        HintCase{"chip_0100", Panel::FourChar, {"0", "1", "0", "0"}, "",
                 "0100：10×1 = 10Ω\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "通常は 10R0 と表示します（先頭に 0 は付けません）\n"
                 "色帯：4本帯 茶・黒・黒\n"
                 "チップ表示：100／EIA-96 01X"},
        HintCase{"chip_1002", Panel::FourChar, {"1", "0", "0", "2"}, "",
                 "1002：100×100 = 10KΩ\n"
                 "E系列：E3、E6、E12、E24、E48、E96、E192\n"
                 "色帯：4本帯 茶・黒・橙／5本帯 茶・黒・黒・赤\n"
                 "チップ表示：103／EIA-96 01C"},
        HintCase{"chip_1030", Panel::FourChar, {"1", "0", "3", "0"}, "",
                 "1030：103×1 = 103Ω\n"
                 "E系列：該当なし（読み取りを確認してください）\n"
                 "4桁表示で通例の E96・E24 系列にない値：近いのは 102Ω と 105Ω\n"
                 "色帯：5本帯 茶・黒・橙・黒"},
        HintCase{"chip_000", Panel::ThreeChar, {"0", "0", "0"}, "",
                 "000：0×1 = 0Ω\n" "0Ω：ゼロオーム抵抗（ジャンパー）です"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- when the hint comes and goes ------------------------------------------------

// The tolerance line, or the empty text for none.
std::string rangeOf(const std::string& hint)
{
    const std::vector<std::string> lines = linesStarting(hint, hint_words::kRangeLine);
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
    EXPECT_EQ(linesStarting(view.hint(Control::ANS_AR), hint_words::kOtherEndLine),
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
        return linesStarting(view.hint(Control::ANS_AR5), hint_words::kOtherEndLine);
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

// The range line of every 4-band marking at every tolerance, read as a
// resistance and as a capacitance, and of every 5-band marking at the two
// tolerances with the most digits: both ends lie as far from the value as the
// line's tolerance says, by the percentage of the value or, for a tolerance
// row that stands for picofarads below 10ｐＦ on such a capacitance, by that
// many hundredths of a picofarad.
class RangeLineTest : public ::testing::Test
{
protected:
    void check(const std::string& hint, const std::string& answer, const ToleranceColour& row,
               Measure measure)
    {
        const std::vector<std::string> lines = linesStarting(hint, hint_words::kRangeLine);
        const Normal value = parseValue(answer);
        if (value.first == 0) {
            EXPECT_TRUE(lines.empty()) << hint;
            return;
        }
        ASSERT_EQ(lines.size(), 1u) << hint;
        const std::string& line = lines[0];
        const std::size_t colon = line.find("：");
        const std::size_t dash = line.find(" 〜 ");
        ASSERT_NE(colon, std::string::npos) << line;
        ASSERT_NE(dash, std::string::npos) << line;
        const std::string tolerance = line.substr(std::string_view("許容差 ").size(),
                                                  colon - std::string_view("許容差 ").size());
        const Normal low = parseValue(line.substr(colon + 3, dash - colon - 3));
        const Normal high = parseValue(line.substr(dash + std::string_view(" 〜 ").size()));

        // Below 10ｐＦ: a value whose leading digit stands at 10^0.
        const bool belowTen = value.second + static_cast<int>(digitsOf(value.first).size()) <= 1;
        const bool picofarads =
            row.picofaradsBelowTen && measure == Measure::Capacitance && belowTen;
        const std::string amount = numberText({static_cast<std::uint64_t>(row.hundredths), -2});
        ASSERT_EQ(tolerance, "±" + amount + (picofarads ? "ｐＦ" : "％")) << line;

        // The three at one power of ten, which the exact values share.
        const int exponent = std::min({value.second, low.second, high.second});
        const auto at = [&](const Normal& n) {
            std::uint64_t v = n.first;
            for (int i = exponent; i < n.second; ++i)
                v *= 10;
            return v;
        };
        const std::uint64_t v = at(value);
        ASSERT_LT(at(low), v) << line;
        ASSERT_EQ(v - at(low), at(high) - v) << line;
        const auto t = static_cast<std::uint64_t>(row.hundredths);
        if (picofarads) {
            // (high − value) × 10^exponent ｐＦ = t / 100 ｐＦ
            std::uint64_t dev = (at(high) - v) * 100;
            for (int i = 0; i < -exponent; ++i) {
                ASSERT_EQ(dev % 10, 0u) << line;
                dev /= 10;
            }
            for (int i = 0; i < exponent; ++i)
                dev *= 10;
            EXPECT_EQ(dev, t) << line;
        } else {
            EXPECT_EQ((at(high) - v) * 10000, v * t) << line;
        }
    }
};

TEST_F(RangeLineTest, EveryBandMarkingLiesTheToleranceFromItsEnds)
{
    for (const ToleranceColour& row : kToleranceColours) {
        SCOPED_TRACE(std::string(row.colour));
        FakePanelView view;
        Panels panels(view);
        panels.pickTolerance(Panel::FourBandOhms, row.colour);
        for (int code = 0; code < 1000; ++code) {
            const std::array<int, 3> digits{code / 100, code / 10 % 10, code % 10};
            for (int band = 0; band < 3; ++band)
                panels.pick(Panel::FourBandOhms, band,
                            kDigitColours[static_cast<std::size_t>(digits[band])].text);
            for (const Measure measure : {Measure::Resistance, Measure::Capacitance}) {
                measure == Measure::Resistance ? panels.four.AR_SUM_Click()
                                               : panels.four.AC_SUM_Click();
                check(view.hint(Control::ANS_AR), view.answer(Control::ANS_AR), row, measure);
                if (HasFatalFailure())
                    return;
            }
        }
    }

    for (std::string_view colour : {"青", "紫"}) {
        SCOPED_TRACE(std::string(colour));
        FakePanelView view;
        Panels panels(view);
        panels.pickTolerance(Panel::FiveBand, colour);
        for (int code = 0; code < 10000; ++code) {
            const std::array<int, 4> digits{code / 1000, code / 100 % 10, code / 10 % 10,
                                            code % 10};
            for (int band = 0; band < 4; ++band)
                panels.pick(Panel::FiveBand, band,
                            kDigitColours[static_cast<std::size_t>(digits[band])].text);
            panels.five.AR5_SUM_Click();
            check(view.hint(Control::ANS_AR5), view.answer(Control::ANS_AR5), *toleranceRow(colour),
                  Measure::Resistance);
            if (HasFatalFailure())
                return;
        }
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

// A small reader of the capacitor code: two digits, then the multiplier digit,
// 0 to 7 for ×1 to ×10^7, 8 for ×0.01 and 9 for ×0.1 (in picofarads).
Normal readCapacitorCode(std::string_view code)
{
    const auto digits = static_cast<std::uint64_t>((code[0] - '0') * 10 + (code[1] - '0'));
    const int multiplier = code[2] - '0';
    return parseValue(valueText({digits, multiplier == 9   ? -1
                                         : multiplier == 8 ? -2
                                                           : multiplier},
                                Measure::Capacitance));
}

// Every value a capacitor code writes, and its code, read by the reader above
// from every code that does not start with 0.
const std::map<Normal, std::string>& everyCapacitorCode()
{
    static const std::map<Normal, std::string> codes = [] {
        std::map<Normal, std::string> all;
        for (int n = 100; n < 1000; ++n) {
            const std::string code = std::to_string(n);
            EXPECT_TRUE(all.emplace(readCapacitorCode(code), code).second) << code;
        }
        return all;
    }();
    return codes;
}

// Every notation a hint lists, entered into its own panel (the EIA-96 code
// and the capacitor code read by the readers above), gives the value the
// marking itself answered; and that answer is the exact formatter's, as the
// working line ends with it. A capacitance has its code exactly when one
// writes its value, and its other units exactly where their number lies from
// 0.01 up to below 10000. The usual marking of a picked one that is not, in
// its own panel, gives the same value. The spoken text carries none of the
// symbols the tooltip shows.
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

        for (const std::string& line : linesStarting(hint.text, hint_words::kBandsLine)) {
            for (const std::string& item :
                 split(line.substr(hint_words::kBandsLine.size()), hint_words::kMarkingSeparator)) {
                const bool four = item.starts_with("4本帯 ");
                ASSERT_TRUE(four || item.starts_with("5本帯 ")) << item;
                const Panel panel = four ? Panel::FourBandOhms : Panel::FiveBand;
                const std::vector<std::string> colours =
                    split(std::string_view(item).substr(std::string_view("4本帯 ").size()), "・");
                ASSERT_EQ(colours.size(), four ? 3u : 4u) << item;
                std::vector<std::string> picks;
                for (const std::string& colour : colours)
                    picks.push_back(digitColour(colour));
                EXPECT_NE(picks.front(), "黒 0") << item; // a real part starts with a colour
                EXPECT_EQ(parseValue(enter(panel, picks)), value) << item;
            }
        }
        for (const std::string& line : linesStarting(hint.text, hint_words::kChipsLine)) {
            for (const std::string& item :
                 split(line.substr(hint_words::kChipsLine.size()), hint_words::kMarkingSeparator)) {
                if (item.starts_with("EIA-96 ")) {
                    EXPECT_EQ(readEia96(item.substr(7)), value) << item;
                    continue;
                }
                ASSERT_TRUE(item.size() == 3 || item.size() == 4) << item;
                EXPECT_EQ(parseValue(enterCode(item)), value) << item;
            }
        }
        if (answer.ends_with("Ｆ")) {
            const auto code = everyCapacitorCode().find(value);
            EXPECT_EQ(linesStarting(hint.text, hint_words::kCapacitorCodeLine),
                      code == everyCapacitorCode().end()
                          ? std::vector<std::string>{}
                          : std::vector<std::string>{std::string(hint_words::kCapacitorCodeLine) +
                                                     code->second});
            checkConversions(hint.text, answer, value);
        }
        for (const std::string& line : linesStarting(hint.text, hint_words::kUsualLine)) {
            const std::size_t from = hint_words::kUsualLine.size();
            const std::string usual = line.substr(from, line.find(hint_words::kUsualEnd) - from);
            const std::vector<std::string> colours = split(usual, "・");
            if (colours.size() == 1) {
                EXPECT_NE(usual.front(), '0') << line;
                EXPECT_EQ(parseValue(enterCode(usual)), value) << line;
                continue;
            }
            std::vector<std::string> picks;
            for (const std::string& colour : colours)
                picks.push_back(digitColour(colour));
            EXPECT_NE(picks.front(), "黒 0") << line;
            EXPECT_EQ(parseValue(enter(colours.size() == 3 ? Panel::FourBandOhms : Panel::FiveBand,
                                       picks)),
                      value)
                << line;
        }
        // nor the marks a speech server names aloud at its usual punctuation level
        for (std::string_view symbol : {"Ω", "Ｆ", "±", "％", "〜", "×", "→", "・", "／", "、",
                                        "：", "（", "）", "-", "=", "。"})
            EXPECT_EQ(hint.spoken.find(symbol), std::string::npos) << symbol << "\n" << hint.spoken;
    }

    // The conversion line: each unit next to the answer's, with a number from
    // 0.01 up to below 10000, and no other.
    void checkConversions(const std::string& text, const std::string& answer, Normal value)
    {
        const std::vector<std::string> lines = linesStarting(text, answer + " = ");
        ASSERT_LE(lines.size(), 1u);
        std::vector<std::string> listed;
        if (!lines.empty())
            listed = split(std::string_view(lines[0]).substr(answer.size() + 3), " = ");
        const auto unitOf = [](std::string_view text) {
            for (std::size_t i = 0; i < kFaradUnits.size(); ++i)
                if (text.ends_with(kFaradUnits[i]))
                    return static_cast<int>(i);
            return -1;
        };
        const int own = unitOf(answer);
        std::vector<int> expected;
        for (const int other : {own - 1, own + 1}) {
            if (other < 0 || other >= static_cast<int>(kFaradUnits.size()))
                continue;
            // The number in that unit has its leading digit at this power of ten.
            const int order =
                value.second + static_cast<int>(digitsOf(value.first).size()) - 1 - 3 * other;
            if (value.first != 0 && order >= -2 && order <= 3)
                expected.push_back(other);
        }
        std::vector<int> units;
        for (const std::string& item : listed) {
            EXPECT_EQ(parseValue(item), value) << item;
            units.push_back(unitOf(item));
        }
        EXPECT_EQ(units, expected) << text;
    }

    // The digit colour's list item of a colour name: "茶 1" for "茶".
    static std::string digitColour(const std::string& colour)
    {
        const auto row =
            std::find_if(kDigitColours.begin(), kDigitColours.end(),
                         [&](const DigitColour& d) { return d.text.starts_with(colour + " "); });
        EXPECT_NE(row, kDigitColours.end()) << colour;
        return row == kDigitColours.end() ? std::string() : std::string(row->text);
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

// --- nearest standard values and likely misreadings ---------------------------

struct RuleCase
{
    std::string_view name;
    Panel panel;
    std::vector<std::string_view> picks;
    std::string_view tolerance;                // AR_RANK2 or AR5_RANK2; empty for none
    std::string_view rank;                     // AR_RANK1; empty for none
    std::string_view nearest;                  // the nearest-values line; empty: none
    std::vector<std::string_view> misreadings; // the misreading lines after their head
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
    const std::vector<std::string> misreadings = linesStarting(hint, hint_words::kMisreadingLine);
    std::vector<std::string> expected;
    for (const std::string_view misreading : c.misreadings)
        expected.push_back(std::string(hint_words::kMisreadingLine) + std::string(misreading));
    EXPECT_EQ(misreadings, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadingRuleTest,
    ::testing::Values(
        RuleCase{"grey_for_white_gives_e12", Panel::FourBandOhms, {"橙 3", "灰 8", "赤 2"}, "金", "",
                 "許容差±5％で使う E24 系列にない値：近いのは 3.6KΩ と 3.9KΩ",
                 {"第２色が白なら 3.9KΩ（E12、E24）"}},
        RuleCase{"red_for_brown_in_the_first_band", Panel::FourBandOhms, {"赤 2", "灰 8", "赤 2"}, "", "",
                 "4本帯で通例の E24 系列にない値：近いのは 2.7KΩ と 3KΩ",
                 {"第１色が茶なら 1.8KΩ（E12、E24、E192）"}},
        RuleCase{"blue_for_violet_under_poor_light", Panel::FourBandOhms, {"紫 7", "赤 2", "赤 2"}, "金", "",
                 "許容差±5％で使う E24 系列にない値：近いのは 6.8KΩ と 7.5KΩ",
                 {"第１色が青なら 6.2KΩ（E24）"}},
        // the commonest pair of green-weak colour vision
        RuleCase{"brown_for_green", Panel::FourBandOhms, {"緑 5", "緑 5", "赤 2"}, "金", "",
                 "許容差±5％で使う E24 系列にない値：近いのは 5.1KΩ と 5.6KΩ",
                 {"第１色が茶なら 1.5KΩ（E6、E12、E24、E96、E192）",
                  "第２色が茶なら 5.1KΩ（E24）"}},
        RuleCase{"no_confusable_colour", Panel::FourBandOhms, {"黄 4", "黄 4", "赤 2"}, "", "",
                 "4本帯で通例の E24 系列にない値：近いのは 4.3KΩ と 4.7KΩ", {}},
        RuleCase{"in_its_series_nothing_more", Panel::FourBandOhms, {"茶 1", "灰 8", "赤 2"}, "金", "", "", {}},
        RuleCase{"e12_value_with_silver", Panel::FourBandOhms, {"茶 1", "赤 2", "赤 2"}, "銀", "", "", {}},
        RuleCase{"e24_value_with_silver", Panel::FourBandOhms, {"茶 1", "茶 1", "赤 2"}, "銀", "",
                 "許容差±10％で使う E12 系列にない値：近いのは 1KΩ と 1.2KΩ",
                 {"第２色が緑なら 1.5KΩ（E6、E12、E24、E96、E192）",
                  "第２色が赤なら 1.2KΩ（E12、E24、E192）"}},
        // E24 values are made at the tighter tolerances too
        RuleCase{"e24_value_at_one_percent", Panel::FourBandOhms, {"黄 4", "紫 7", "赤 2"}, "茶", "", "", {}},
        RuleCase{"e24_value_at_two_percent", Panel::FourBandOhms, {"茶 1", "赤 2", "赤 2"}, "赤", "", "", {}},
        RuleCase{"e24_value_at_a_quarter_percent", Panel::FourBandOhms, {"赤 2", "赤 2", "青 6"}, "青", "", "", {}},
        RuleCase{"e24_value_on_five_bands", Panel::FiveBand, {"赤 2", "赤 2", "黒 0", "茶 1"}, "", "", "", {}},
        RuleCase{"e24_value_on_four_characters", Panel::FourChar, {"2", "2", "0", "1"}, "", "", "", {}},
        // nearest values from E96 and E24 together
        RuleCase{"nearest_of_e96_and_e24", Panel::FiveBand, {"青 6", "赤 2", "紫 7", "黒 0"}, "茶", "",
                 "許容差±1％で使う E96・E24 系列にない値：近いのは 620Ω と 634Ω", {}},
        RuleCase{"e96_value_suspect_with_gold", Panel::FiveBand, {"赤 2", "茶 1", "緑 5", "茶 1"}, "金", "",
                 "許容差±5％で使う E24 系列にない値：近いのは 2KΩ と 2.2KΩ", {}},
        RuleCase{"e96_value_fine_without_tolerance", Panel::FiveBand, {"赤 2", "茶 1", "緑 5", "茶 1"}, "", "", "", {}},
        RuleCase{"coarsest_series_first", Panel::FiveBand, {"茶 1", "茶 1", "赤 2", "黒 0"}, "緑", "",
                 "許容差±0.5％で使う E192・E24 系列にない値：近いのは 111Ω と 113Ω",
                 {"第３色が橙なら 113Ω（E96、E192）",
                  "第２色が緑なら 152Ω（E192）",
                  "第３色が茶なら 111Ω（E192）"}},
        RuleCase{"next_decade_above", Panel::FiveBand, {"白 9", "白 9", "白 9", "黒 0"}, "", "",
                 "5本帯で通例の E96・E24 系列にない値：近いのは 976Ω と 1KΩ", {}},
        RuleCase{"rank_letter_j", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "金、黒",
                 "ランクJ（±5％）で使う E24 系列にない値：近いのは 4.3ｎＦ と 4.7ｎＦ", {}},
        RuleCase{"rank_letter_m", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "黒、茶",
                 "ランクM（±20％）で使う E6 系列にない値：近いのは 3.3ｎＦ と 4.7ｎＦ", {}},
        RuleCase{"rank_letter_z_wider_than_any_colour", Panel::FourBandFarads, {"黄 4", "黄 4", "赤 2"}, "", "白、なし",
                 "ランクZで使う E3 系列にない値：近いのは 2.2ｎＦ と 4.7ｎＦ", {}},
        // a capacitor's rank says nothing of a resistance
        RuleCase{"rank_picks_no_series_for_a_resistance", Panel::FourBandOhms, {"黄 4", "黄 4", "赤 2"}, "", "黒、茶",
                 "4本帯で通例の E24 系列にない値：近いのは 4.3KΩ と 4.7KΩ", {}},
        // below 10ｐＦ every tenth of a picofarad is made, whatever the tolerance or rank
        RuleCase{"picofarads_below_ten_in_tenth_steps", Panel::FourBandFarads, {"黒 0", "黄 4", "黒 0"}, "緑", "", "", {}},
        RuleCase{"picofarads_below_ten_at_a_percentage", Panel::FourBandFarads, {"黒 0", "白 9", "黒 0"}, "茶", "", "", {}},
        RuleCase{"picofarads_below_ten_with_a_rank", Panel::FourBandFarads, {"黒 0", "紫 7", "黒 0"}, "", "金、黒", "", {}},
        RuleCase{"picofarads_below_ten_without_tolerance", Panel::FourBandFarads, {"黒 0", "灰 8", "黒 0"}, "", "", "", {}},
        // from 10ｐＦ up the series decide again, and ohms never go by picofarad steps
        RuleCase{"picofarads_from_ten_take_the_usual_series", Panel::FourBandFarads, {"茶 1", "黄 4", "黒 0"}, "", "",
                 "4本帯で通例の E24 系列にない値：近いのは 13ｐＦ と 15ｐＦ",
                 {"第１色が赤なら 24ｐＦ（E24、E192）"}},
        RuleCase{"ohms_below_ten_take_the_usual_series", Panel::FourBandOhms, {"黒 0", "黄 4", "黒 0"}, "", "",
                 "4本帯で通例の E24 系列にない値：近いのは 3.9Ω と 4.3Ω", {}},
        RuleCase{"zero_ohm_jumper", Panel::FourBandOhms, {"黒 0", "黒 0", "黒 0"}, "金", "", "", {}},
        RuleCase{"three_char_chip", Panel::ThreeChar, {"1", "R", "4"}, "", "",
                 "3桁表示で通例の E24 系列にない値：近いのは 1.3Ω と 1.5Ω", {}},
        RuleCase{"four_char_chip", Panel::FourChar, {"1", "0", "3", "0"}, "", "",
                 "4桁表示で通例の E96・E24 系列にない値：近いのは 102Ω と 105Ω", {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Which reading is likelier: the one of a standard value when the other is
// none, each judged as the series line judges it, by the series its own
// tolerance band calls for (the tolerance band of the other end is the first
// band), with E24 beside the finer ones; nothing to say when both or neither
// are standard. The other end comes only where it reads another value.
class OtherEndTest : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(OtherEndTest, TheStandardReadingIsLikelier)
{
    const HintCase& c = GetParam();
    const std::string hint = hintOf(c, true).text;
    std::vector<std::string> found = linesStarting(hint, hint_words::kOtherEndLine);
    for (const std::string_view likelier :
         {hint_words::kThisWayLikelier, hint_words::kOtherWayLikelier})
        for (const std::string& line : linesStarting(hint, likelier))
            found.push_back(line);
    std::string joinedLines;
    for (const std::string& line : found)
        joinedLines += (joinedLines.empty() ? "" : "\n") + line;
    EXPECT_EQ(joinedLines, c.hint);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Likelier, OtherEndTest,
    ::testing::Values(
        // 51Ω is in E24 alone, 700Ω in no series
        HintCase{"this_way_in_one_series", Panel::FourBandOhms, {"緑 5", "茶 1", "黒 0"}, "紫",
                 "逆から読むと：700Ω（E系列に該当なし）\nこの向きの読みが有力です"},
        HintCase{"other_way_in_one_series", Panel::FourBandOhms, {"紫 7", "黒 0", "茶 1"}, "緑",
                 "逆から読むと：51Ω（E24）\n逆から読むほうが有力です"},
        HintCase{"this_way_in_every_series", Panel::FourBandOhms, {"茶 1", "黒 0", "橙 3"}, "紫",
                 "逆から読むと：73Ω（E系列に該当なし）\nこの向きの読みが有力です"},
        HintCase{"both_standard", Panel::FourBandOhms, {"茶 1", "黒 0", "赤 2"}, "茶",
                 "逆から読むと：12Ω（E12、E24、E192）"},
        HintCase{"neither_standard", Panel::FourBandOhms, {"紫 7", "黒 0", "茶 1"}, "紫",
                 "逆から読むと：71Ω（E系列に該当なし）"},
        HintCase{"five_bands_this_way_in_one_series", Panel::FiveBand, {"茶 1", "黒 0", "茶 1", "黒 0"}, "紫",
                 "逆から読むと：701Ω（E系列に該当なし）\nこの向きの読みが有力です"},
        // 53Ω at ±1 % is in E192 alone, which ±1 % does not call for; 10KΩ
        // from the other end is standard at ±0.5 %
        HintCase{"this_way_only_in_a_finer_series", Panel::FourBandOhms, {"緑 5", "橙 3", "黒 0"}, "茶",
                 "逆から読むと：10KΩ（E3、E6、E12、E24、E48、E96、E192）\n逆から読むほうが有力です"},
        HintCase{"five_bands_this_way_only_in_a_finer_series", Panel::FiveBand, {"茶 1", "黒 0", "茶 1", "赤 2"}, "茶",
                 "逆から読むと：121Ω（E48、E96、E192）\n逆から読むほうが有力です"},
        // 530MΩ is in E192 but not standard at ±1 %, 17KΩ in no series
        HintCase{"neither_standard_for_its_tolerance", Panel::FourBandOhms, {"緑 5", "橙 3", "紫 7"}, "茶",
                 "逆から読むと：17KΩ（E系列に該当なし）"},
        // 2.1MΩ is in E96, but its tolerance band, the red first band, calls for E48
        HintCase{"other_end_judged_by_its_own_tolerance", Panel::FourBandOhms, {"赤 2", "緑 5", "茶 1"}, "赤",
                 "逆から読むと：2.1MΩ（E96、E192）"},
        HintCase{"same_value_from_both_ends", Panel::FourBandOhms, {"茶 1", "赤 2", "赤 2"}, "茶", ""},
        HintCase{"five_bands_same_value", Panel::FiveBand, {"茶 1", "赤 2", "黒 0", "赤 2"}, "茶", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- the spoken text and the drawings --------------------------------------------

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
    EXPECT_EQ(part.digits, (std::vector<std::string>{"1", "0", "2"}));
    EXPECT_EQ(part.tolerance, "");
    EXPECT_EQ(part.toleranceText, "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR).turned));

    // Gold cannot start a reading: no other end, no turned part.
    panels.pickTolerance(Panel::FourBandOhms, "金");
    EXPECT_EQ(banded(view.wholeHint(Control::ANS_AR).part).tolerance, "金");
    EXPECT_EQ(banded(view.wholeHint(Control::ANS_AR).part).toleranceText, "±5％");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR).turned));

    // Brown at both ends: 12Ω with a brown tolerance band from the other end.
    panels.pickTolerance(Panel::FourBandOhms, "茶");
    const Hint& hint = view.wholeHint(Control::ANS_AR);
    ASSERT_NE(hint.text.find("逆から読むと：12Ω"), std::string::npos);
    part = banded(hint.turned);
    EXPECT_EQ(part.body, BandedPart::Body::CarbonFilm);
    EXPECT_EQ(part.bands, (std::vector<std::string_view>{"茶", "赤", "黒"}));
    EXPECT_EQ(part.digits, (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(part.tolerance, "茶");
    EXPECT_EQ(part.toleranceText, "±1％");

    // Below 10ｐＦ green stands for ±0.5ｐＦ beneath the part as in the range
    // line; on a resistance it is ±0.5 %.
    pickBands(panels, Panel::FourBandOhms, {"黒 0", "黄 4", "黒 0"});
    panels.pickTolerance(Panel::FourBandOhms, "緑");
    panels.four.AC_SUM_Click();
    EXPECT_EQ(banded(view.wholeHint(Control::ANS_AR).part).toleranceText, "±0.5ｐＦ");
    panels.four.AR_SUM_Click();
    EXPECT_EQ(banded(view.wholeHint(Control::ANS_AR).part).toleranceText, "±0.5％");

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
    EXPECT_EQ(part.digits, (std::vector<std::string>{"5", "1", "0", "2"}));
    EXPECT_EQ(part.tolerance, "赤");
    EXPECT_EQ(part.toleranceText, "±2％");

    // A band change takes the drawings with the hint.
    panels.pick(Panel::FiveBand, 0, "橙 3");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR5).part));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.wholeHint(Control::ANS_AR5).turned));
}

} // namespace
} // namespace pelquin
