// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band_panels.h"

#include "colour_tables.h"
#include "exact_value.h"
#include "fake_panel_view.h"
#include "refusal_expectation.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pelquin {
namespace {

using testing::expectMessageThenFocus;
using testing::FakePanelView;

constexpr std::string_view kBandMessage = "選択していない色帯があります";

// Picks the band as the user would: select the item, then the handler runs.
void pickFourBand(FakePanelView& view, FourBandPanel& panel, int band, int digit)
{
    view.select(controlAt(Control::AR_OM_0, band), digit);
    panel.AR_OM_Click(band);
}

void pickFiveBand(FakePanelView& view, FiveBandPanel& panel, int band, int digit)
{
    view.select(controlAt(Control::AR5_OM_0, band), digit);
    panel.AR5_OM_Click(band);
}

TEST(FourBandPanelTest, EveryCodeAsResistanceAndCapacitance)
{
    for (int code = 0; code < 1000; ++code) {
        const std::array<int, 3> digits{code / 100, code / 10 % 10, code % 10};
        SCOPED_TRACE(::testing::Message() << digits[0] << digits[1] << digits[2]);
        const DecimalValue exact = bandValue(digits);
        FakePanelView view;
        FourBandPanel panel(view);
        for (int band = 0; band < 3; ++band)
            pickFourBand(view, panel, band, digits[static_cast<std::size_t>(band)]);

        panel.AR_SUM_Click();
        ASSERT_EQ(view.answer(Control::ANS_AR), valueText(exact, Measure::Resistance));
        panel.AC_SUM_Click();
        ASSERT_EQ(view.answer(Control::ANS_AR), valueText(exact, Measure::Capacitance));
        ASSERT_TRUE(view.messages().empty());
        ASSERT_TRUE(view.focusMoves().empty());
    }
}

TEST(FiveBandPanelTest, EveryCode)
{
    for (int code = 0; code < 10000; ++code) {
        const std::array<int, 4> digits{code / 1000, code / 100 % 10, code / 10 % 10, code % 10};
        SCOPED_TRACE(::testing::Message() << digits[0] << digits[1] << digits[2] << digits[3]);
        FakePanelView view;
        FiveBandPanel panel(view);
        for (int band = 0; band < 4; ++band)
            pickFiveBand(view, panel, band, digits[static_cast<std::size_t>(band)]);

        panel.AR5_SUM_Click();
        ASSERT_EQ(view.answer(Control::ANS_AR5), valueText(bandValue(digits), Measure::Resistance));
        ASSERT_TRUE(view.messages().empty());
    }
}

struct MarkingCase
{
    std::string_view name;
    std::vector<std::string_view> colours; // item texts, band by band
    Control button;                        // AR_SUM, AC_SUM or AR5_SUM
    std::string_view answer;
};

void PrintTo(const MarkingCase& c, std::ostream* os)
{
    *os << c.name;
}

class BandMarkingTest : public ::testing::TestWithParam<MarkingCase>
{
};

// A few markings written out by hand, item texts included, as a check on the
// oracle behind the exhaustive tests.
TEST_P(BandMarkingTest, Answer)
{
    const MarkingCase& c = GetParam();
    FakePanelView view;
    FourBandPanel four(view);
    FiveBandPanel five(view);
    const bool isFive = c.button == Control::AR5_SUM;
    for (std::size_t band = 0; band < c.colours.size(); ++band) {
        const int i = static_cast<int>(band);
        const Control list = controlAt(isFive ? Control::AR5_OM_0 : Control::AR_OM_0, i);
        ASSERT_TRUE(view.selectText(list, c.colours[band])) << c.colours[band];
        isFive ? five.AR5_OM_Click(i) : four.AR_OM_Click(i);
    }
    switch (c.button) {
    case Control::AR_SUM:
        four.AR_SUM_Click();
        break;
    case Control::AC_SUM:
        four.AC_SUM_Click();
        break;
    case Control::AR5_SUM:
        five.AR5_SUM_Click();
        break;
    default:
        FAIL() << controlName(c.button) << " is no calculate button of the band panels";
    }
    EXPECT_EQ(view.answer(isFive ? Control::ANS_AR5 : Control::ANS_AR), c.answer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Markings, BandMarkingTest,
    ::testing::Values(
        MarkingCase{"brown_black_orange", {"茶 1", "黒 0", "橙 3"}, Control::AR_SUM, "10KΩ"},
        MarkingCase{"brown_black_orange_pf", {"茶 1", "黒 0", "橙 3"}, Control::AC_SUM, "10ｎＦ"},
        MarkingCase{"yellow_violet_red", {"黄 4", "紫 7", "赤 2"}, Control::AR_SUM, "4.7KΩ"},
        MarkingCase{"yellow_violet_black", {"黄 4", "紫 7", "黒 0"}, Control::AR_SUM, "47Ω"},
        MarkingCase{"black_black_black", {"黒 0", "黒 0", "黒 0"}, Control::AR_SUM, "0Ω"},
        MarkingCase{"white_white_white", {"白 9", "白 9", "白 9"}, Control::AR_SUM, "99GΩ"},
        MarkingCase{"white_white_white_pf", {"白 9", "白 9", "白 9"}, Control::AC_SUM, "99ｍＦ"},
        MarkingCase{"red_red_brown_pf", {"赤 2", "赤 2", "茶 1"}, Control::AC_SUM, "220ｐＦ"},
        MarkingCase{"brown_black_blue_pf", {"茶 1", "黒 0", "青 6"}, Control::AC_SUM, "10μＦ"},
        MarkingCase{"five_yellow_violet_black_brown", {"黄 4", "紫 7", "黒 0", "茶 1"}, Control::AR5_SUM, "4.7KΩ"},
        MarkingCase{"five_brown_black_black_black", {"茶 1", "黒 0", "黒 0", "黒 0"}, Control::AR5_SUM, "100Ω"},
        MarkingCase{"five_white_white_white_white", {"白 9", "白 9", "白 9", "白 9"}, Control::AR5_SUM, "999GΩ"},
        MarkingCase{"five_black_black_brown_red", {"黒 0", "黒 0", "茶 1", "赤 2"}, Control::AR5_SUM, "100Ω"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Every way of leaving bands out: the first unselected band is reported, gets
// the focus, and the answer box keeps what it showed.
TEST(FourBandPanelTest, MissingBandIsReportedFirstUnselectedFirst)
{
    for (int selected = 0; selected < 7; ++selected) { // bit i: band i chosen
        for (const bool capacitance : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "bands chosen " << selected << (capacitance ? " AC" : " AR"));
            FakePanelView view;
            FourBandPanel panel(view);
            for (int band = 0; band < 3; ++band)
                if (selected & (1 << band))
                    pickFourBand(view, panel, band, 5);
            view.preset(Control::ANS_AR, "earlier");
            view.preset(Control::ANS_AR_RK, "J");
            view.clearEvents();

            capacitance ? panel.AC_SUM_Click() : panel.AR_SUM_Click();

            int first = 0;
            while (selected & (1 << first))
                ++first;
            expectMessageThenFocus(view, kBandMessage, controlAt(Control::AR_OM_0, first));
            EXPECT_EQ(view.answer(Control::ANS_AR), "earlier");
            EXPECT_EQ(view.answer(Control::ANS_AR_RK), "J");
        }
    }
}

TEST(FiveBandPanelTest, MissingBandIsReportedFirstUnselectedFirst)
{
    for (int selected = 0; selected < 15; ++selected) {
        SCOPED_TRACE(::testing::Message() << "bands chosen " << selected);
        FakePanelView view;
        FiveBandPanel panel(view);
        for (int band = 0; band < 4; ++band)
            if (selected & (1 << band))
                pickFiveBand(view, panel, band, 5);
        view.preset(Control::ANS_AR5, "earlier");
        view.clearEvents();

        panel.AR5_SUM_Click();

        int first = 0;
        while (selected & (1 << first))
            ++first;
        expectMessageThenFocus(view, kBandMessage, controlAt(Control::AR5_OM_0, first));
        EXPECT_EQ(view.answer(Control::ANS_AR5), "earlier");
    }
}

TEST(FourBandPanelTest, OnlyFirstAndThirdChosenFocusesTheSecond)
{
    FakePanelView view;
    FourBandPanel panel(view);
    pickFourBand(view, panel, 0, 4);
    pickFourBand(view, panel, 2, 2);
    view.clearEvents();
    panel.AR_SUM_Click();
    EXPECT_EQ(view.focusMoves(), std::vector<Control>{Control::AR_OM_1});
    EXPECT_TRUE(view.answerWrites(Control::ANS_AR).empty());
}

// The stored digits start at 0: a first black pick is no change.
TEST(FourBandPanelTest, PicksClearTheAnswerOnlyWhenTheStoredDigitChanges)
{
    FakePanelView view;
    FourBandPanel panel(view);
    view.preset(Control::ANS_AR_RK, "J\u00B1\uFF15\uFF05");

    pickFourBand(view, panel, 1, 0); // black, first pick
    EXPECT_TRUE(view.answerWrites(Control::ANS_AR).empty());

    pickFourBand(view, panel, 0, 3); // orange, with no answer computed yet
    EXPECT_EQ(view.answerWrites(Control::ANS_AR), std::vector<std::string>{""});

    pickFourBand(view, panel, 1, 7);
    pickFourBand(view, panel, 2, 1);
    panel.AR_SUM_Click();
    ASSERT_EQ(view.answer(Control::ANS_AR), "370Ω");
    view.clearEvents();

    pickFourBand(view, panel, 1, 7); // the colour already stored
    EXPECT_TRUE(view.events().empty());
    EXPECT_EQ(view.answer(Control::ANS_AR), "370Ω");

    pickFourBand(view, panel, 2, 2);
    EXPECT_EQ(view.answer(Control::ANS_AR), "");
    EXPECT_EQ(view.answer(Control::ANS_AR_RK), "J\u00B1\uFF15\uFF05");
    EXPECT_EQ(panel.AR_VAL(), (std::array<double, 3>{3, 7, 2}));

    // Calculating leaves the stored digits alone.
    panel.AC_SUM_Click();
    EXPECT_EQ(view.answer(Control::ANS_AR), "3.7ｎＦ");
    EXPECT_EQ(panel.AR_VAL(), (std::array<double, 3>{3, 7, 2}));
    EXPECT_TRUE(
        view.untouched(std::array{Control::ANS_AR_RK, Control::AR_RANK1, Control::AR_RANK2}));
}

TEST(FiveBandPanelTest, PicksClearTheAnswerOnlyWhenTheStoredDigitChanges)
{
    FakePanelView view;
    FiveBandPanel panel(view);
    view.preset(Control::ANS_AR5_RK, "K\u00B110\uFF05");

    pickFiveBand(view, panel, 3, 0);
    EXPECT_TRUE(view.answerWrites(Control::ANS_AR5).empty());
    pickFiveBand(view, panel, 0, 1);
    EXPECT_EQ(view.answerWrites(Control::ANS_AR5), std::vector<std::string>{""});
    pickFiveBand(view, panel, 1, 0);
    pickFiveBand(view, panel, 2, 0);
    panel.AR5_SUM_Click();
    ASSERT_EQ(view.answer(Control::ANS_AR5), "100Ω");

    pickFiveBand(view, panel, 2, 0);
    EXPECT_EQ(view.answer(Control::ANS_AR5), "100Ω");
    pickFiveBand(view, panel, 3, 9);
    EXPECT_EQ(view.answer(Control::ANS_AR5), "");
    EXPECT_EQ(view.answer(Control::ANS_AR5_RK), "K\u00B110\uFF05");
    EXPECT_EQ(panel.AR5_VAL(), (std::array<double, 4>{1, 0, 0, 9}));
}

// At most one of the two tolerance lists shows a choice; the code box is
// overwritten, never cleared.
TEST(FourBandPanelTest, ToleranceAndRankListsEmptyEachOther)
{
    FakePanelView view;
    FourBandPanel panel(view);
    view.preset(Control::ANS_AR, "4.7KΩ");

    ASSERT_TRUE(view.selectText(Control::AR_RANK2, "金"));
    panel.AR_RANK2_Click();
    EXPECT_EQ(view.answer(Control::ANS_AR_RK), "J\u00B1\uFF15\uFF05");
    EXPECT_EQ(view.clearedEditTexts(), std::vector<Control>{Control::AR_RANK1});
    EXPECT_EQ(view.editText(Control::AR_RANK2), "金");

    view.clearEvents();
    ASSERT_TRUE(view.selectText(Control::AR_RANK1, "白、なし"));
    panel.AR_RANK1_Click();
    EXPECT_EQ(view.answer(Control::ANS_AR_RK), "ZF");
    EXPECT_EQ(view.clearedEditTexts(), std::vector<Control>{Control::AR_RANK2});
    EXPECT_EQ(view.editText(Control::AR_RANK2), "");
    EXPECT_EQ(view.selectedIndex(Control::AR_RANK2), -1);
    EXPECT_EQ(view.editText(Control::AR_RANK1), "白、なし");

    for (const RankCode& row : kRankCodes) {
        view.clearEvents();
        ASSERT_TRUE(view.selectText(Control::AR_RANK1, row.item));
        panel.AR_RANK1_Click();
        EXPECT_EQ(view.answerWrites(Control::ANS_AR_RK),
                  std::vector<std::string>{std::string(row.code)});
    }
    for (const ToleranceColour& row : kToleranceColours) {
        view.clearEvents();
        ASSERT_TRUE(view.selectText(Control::AR_RANK2, row.colour));
        panel.AR_RANK2_Click();
        EXPECT_EQ(view.answerWrites(Control::ANS_AR_RK),
                  std::vector<std::string>{std::string(row.code)});
    }
    EXPECT_EQ(view.answer(Control::ANS_AR), "4.7KΩ");
    EXPECT_TRUE(view.messages().empty());
}

TEST(FourBandPanelTest, TheDecidedRankCodes)
{
    FakePanelView view;
    FourBandPanel panel(view);
    for (const auto& [item, code] : {std::pair{"金、灰", "JR"}, std::pair{"黒、灰", "MR"}}) {
        ASSERT_TRUE(view.selectText(Control::AR_RANK1, item));
        panel.AR_RANK1_Click();
        EXPECT_EQ(view.answer(Control::ANS_AR_RK), code);
    }
}

TEST(FourBandPanelTest, TypedCharactersAreDiscardedWithoutSideEffects)
{
    FakePanelView view;
    FourBandPanel panel(view);
    for (int key = 0; key < 256; ++key) {
        EXPECT_EQ(panel.AR_RANK1_KeyPress(key), 0) << key;
        EXPECT_EQ(panel.AR_RANK2_KeyPress(key), 0) << key;
    }
    EXPECT_EQ(panel.AR_RANK1_KeyPress(0x91D1), 0);
    EXPECT_TRUE(view.events().empty());
}

TEST(FiveBandPanelTest, TolerancePickWritesOnlyTheCode)
{
    FakePanelView view;
    FiveBandPanel panel(view);
    view.preset(Control::ANS_AR5, "100Ω");
    for (const ToleranceColour& row : kToleranceColours) {
        view.clearEvents();
        ASSERT_TRUE(view.selectText(Control::AR5_RANK2, row.colour));
        panel.AR5_RANK2_Click();
        ASSERT_EQ(view.events().size(), 1u);
        EXPECT_EQ(view.answerWrites(Control::ANS_AR5_RK),
                  std::vector<std::string>{std::string(row.code)});
    }
    EXPECT_EQ(view.answer(Control::ANS_AR5), "100Ω");
}

// The two band panels share nothing: work in one leaves the other's boxes
// and stored digits alone.
TEST(BandPanelsTest, PanelsAreIndependent)
{
    FakePanelView view;
    FourBandPanel four(view);
    FiveBandPanel five(view);
    for (int band = 0; band < 3; ++band)
        pickFourBand(view, four, band, 6);
    four.AR_SUM_Click();
    four.AC_SUM_Click();
    ASSERT_TRUE(view.selectText(Control::AR_RANK2, "銀"));
    four.AR_RANK2_Click();
    EXPECT_TRUE(
        view.untouched(std::array{Control::ANS_AR5, Control::ANS_AR5_RK, Control::AR5_RANK2}));
    EXPECT_EQ(five.AR5_VAL(), (std::array<double, 4>{}));

    view.clearEvents();
    for (int band = 0; band < 4; ++band)
        pickFiveBand(view, five, band, 2);
    five.AR5_SUM_Click();
    ASSERT_TRUE(view.selectText(Control::AR5_RANK2, "赤"));
    five.AR5_RANK2_Click();
    EXPECT_TRUE(view.untouched(
        std::array{Control::ANS_AR, Control::ANS_AR_RK, Control::AR_RANK1, Control::AR_RANK2}));
    EXPECT_EQ(four.AR_VAL(), (std::array<double, 3>{6, 6, 6}));
}

// Random sequences of band and tolerance picks and calculations in both band
// panels: every calculation shows the stated message or the exact value of
// the bands on screen, and between calculations the value box is empty or
// still right for the bands.
TEST(BandPanelsTest, RandomSequencesAnswerWhatTheListsShow)
{
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> action(0, 9);
    std::uniform_int_distribution<int> digit(0, static_cast<int>(kDigitColours.size()) - 1);
    std::uniform_int_distribution<std::size_t> tolerance(0, kToleranceColours.size() - 1);
    std::uniform_int_distribution<std::size_t> rank(0, kRankCodes.size() - 1);
    for (int sequence = 0; sequence < 3000; ++sequence) {
        FakePanelView view;
        FourBandPanel four(view);
        FiveBandPanel five(view);
        std::optional<Measure> fourShows; // what the last calculation in ANS_AR was
        std::string rankShown;
        std::string trail;

        const auto shown = [&](Control first, int count) {
            std::vector<int> digits;
            for (int i = 0; i < count; ++i)
                digits.push_back(view.selectedIndex(controlAt(first, i)));
            return digits;
        };
        const auto checkCalculation = [&](Control first, int count, Control box, Measure q) {
            const std::vector<int> digits = shown(first, count);
            for (int i = 0; i < count; ++i) {
                if (digits[static_cast<std::size_t>(i)] < 0) {
                    EXPECT_EQ(view.messages().size(), 1u);
                    EXPECT_EQ(view.focusMoves(), std::vector<Control>{controlAt(first, i)});
                    return false;
                }
            }
            EXPECT_TRUE(view.messages().empty());
            EXPECT_EQ(view.answer(box), valueText(bandValue(digits), q));
            return true;
        };

        for (int step = 0; step < 40; ++step) {
            view.clearEvents();
            const int a = action(random);
            const bool onFive = a % 2 == 1;
            trail += std::to_string(a);
            SCOPED_TRACE(trail);
            if (a < 6) {
                const int count = onFive ? 4 : 3;
                const int band = std::uniform_int_distribution<int>(0, count - 1)(random);
                const int d = digit(random);
                trail += ":" + std::to_string(band) + std::to_string(d);
                const Control list = controlAt(onFive ? Control::AR5_OM_0 : Control::AR_OM_0, band);
                const Control box = onFive ? Control::ANS_AR5 : Control::ANS_AR;
                const double stored = onFive ? five.AR5_VAL()[static_cast<std::size_t>(band)]
                                             : four.AR_VAL()[static_cast<std::size_t>(band)];
                const std::string before = view.answer(box);
                view.select(list, d);
                onFive ? five.AR5_OM_Click(band) : four.AR_OM_Click(band);
                ASSERT_EQ(view.answer(box), stored == d ? before : "");
            } else if (a < 8) {
                if (onFive) {
                    five.AR5_SUM_Click();
                    checkCalculation(Control::AR5_OM_0, 4, Control::ANS_AR5, Measure::Resistance);
                } else {
                    const Measure q =
                        digit(random) < 5 ? Measure::Resistance : Measure::Capacitance;
                    q == Measure::Resistance ? four.AR_SUM_Click() : four.AC_SUM_Click();
                    if (checkCalculation(Control::AR_OM_0, 3, Control::ANS_AR, q))
                        fourShows = q;
                }
            } else if (onFive) {
                const std::size_t k = tolerance(random);
                view.select(Control::AR5_RANK2, static_cast<int>(k));
                five.AR5_RANK2_Click();
                ASSERT_EQ(view.answer(Control::ANS_AR5_RK), RANK_RTN(kToleranceColours[k].colour));
            } else if (digit(random) < 5) {
                const std::size_t k = tolerance(random);
                view.select(Control::AR_RANK2, static_cast<int>(k));
                four.AR_RANK2_Click();
                rankShown = RANK_RTN(kToleranceColours[k].colour);
                ASSERT_EQ(view.editText(Control::AR_RANK1), "");
            } else {
                const std::size_t k = rank(random);
                view.select(Control::AR_RANK1, static_cast<int>(k));
                four.AR_RANK1_Click();
                rankShown = std::string(kRankCodes[k].code);
                ASSERT_EQ(view.editText(Control::AR_RANK2), "");
            }
            ASSERT_EQ(view.answer(Control::ANS_AR_RK), rankShown);

            const std::string& box = view.answer(Control::ANS_AR);
            if (!box.empty()) {
                ASSERT_TRUE(fourShows.has_value());
                ASSERT_EQ(box, valueText(bandValue(shown(Control::AR_OM_0, 3)), *fourShows));
            }
            const std::string& box5 = view.answer(Control::ANS_AR5);
            if (!box5.empty()) {
                ASSERT_EQ(box5,
                          valueText(bandValue(shown(Control::AR5_OM_0, 4)), Measure::Resistance));
            }
        }
    }
}

} // namespace
} // namespace pelquin
