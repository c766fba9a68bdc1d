// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chip_panels.h"

#include "chip_code_value.h"
#include "colour_tables.h"
#include "fake_panel_view.h"
#include "refusal_expectation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pelquin {
namespace {

using testing::chipValue;
using testing::expectMessageThenFocus;
using testing::FakePanelView;
using testing::secondChipMarker;

constexpr std::string_view kPositionMessage = "選択していない桁があります";
constexpr std::string_view kMarkerMessage = "RまたはLがすでに選択済みです、一つのみ選択可能です";
constexpr std::string_view kTitle = "確認";

// Both chip panels behind one interface, so every test runs on both.
struct ChipPanel
{
    virtual ~ChipPanel() = default;
    virtual int size() const = 0;
    virtual Control list(int i) const = 0;
    virtual Control answer() const = 0;
    virtual void pick(int i) = 0;
    virtual void calculate() = 0;
    virtual std::vector<std::string> stored() const = 0;
    virtual std::vector<bool> flags() const = 0;
    virtual std::vector<int> positions() const = 0;
};

template <typename Panel, int N> struct ChipPanelOf final : ChipPanel
{
    explicit ChipPanelOf(FakePanelView& view) : panel(view) {}
    int size() const override { return N; }
    Control list(int i) const override
    {
        return controlAt(N == 3 ? Control::CR_OM_0 : Control::CR4_OM_0, i);
    }
    Control answer() const override { return N == 3 ? Control::ANS_CR : Control::ANS_CR4; }
    void pick(int i) override
    {
        if constexpr (N == 3)
            panel.CR_OM_Click(i);
        else
            panel.CR4_OM_Click(i);
    }
    void calculate() override
    {
        if constexpr (N == 3)
            panel.CR_SUM_Click();
        else
            panel.CR4_SUM_Click();
    }
    std::vector<std::string> stored() const override
    {
        if constexpr (N == 3)
            return {panel.CR_STR().begin(), panel.CR_STR().end()};
        else
            return {panel.CR4_STR().begin(), panel.CR4_STR().end()};
    }
    std::vector<bool> flags() const override
    {
        if constexpr (N == 3)
            return std::vector<bool>(panel.CR_FLG().begin(), panel.CR_FLG().end());
        else
            return std::vector<bool>(panel.CR4_FLG().begin(), panel.CR4_FLG().end());
    }
    std::vector<int> positions() const override
    {
        if constexpr (N == 3)
            return {panel.CR_IDX().begin(), panel.CR_IDX().end()};
        else
            return {panel.CR4_IDX().begin(), panel.CR4_IDX().end()};
    }
    Panel panel;
};

using ThreeChars = ChipPanelOf<ThreeCharChipPanel, 3>;
using FourChars = ChipPanelOf<FourCharChipPanel, 4>;

int characterPosition(std::string_view ch)
{
    for (std::size_t i = 0; i < kChipCharacters.size(); ++i)
        if (kChipCharacters[i] == ch)
            return static_cast<int>(i);
    return -1;
}

void pick(FakePanelView& view, ChipPanel& panel, int i, std::string_view ch)
{
    ASSERT_TRUE(view.selectText(panel.list(i), ch)) << ch;
    panel.pick(i);
}

std::string codeName(const std::vector<std::string_view>& code)
{
    std::string s;
    for (std::string_view ch : code)
        s += ch;
    return s;
}

// Every code of N characters, picked position by position into a fresh
// panel: at most one R or L gives the exact answer; two or more are refused
// on calculate with the focus on the second.
template <typename Panel> void checkEveryCode(int n)
{
    const int base = static_cast<int>(kChipCharacters.size());
    int count = 1;
    for (int i = 0; i < n; ++i)
        count *= base;
    int answered = 0;
    int refused = 0;
    for (int code = 0; code < count; ++code) {
        std::vector<std::string_view> chars;
        for (int i = 0, rest = code; i < n; ++i, rest /= base)
            chars.insert(chars.begin(), kChipCharacters[static_cast<std::size_t>(rest % base)]);
        SCOPED_TRACE(codeName(chars));

        FakePanelView view;
        Panel panel(view);
        for (int i = 0; i < n; ++i)
            pick(view, panel, i, chars[static_cast<std::size_t>(i)]);
        view.preset(panel.answer(), "earlier");
        view.clearEvents();

        panel.calculate();

        if (const auto second = secondChipMarker(chars)) {
            ++refused;
            ASSERT_EQ(view.events().size(), 3u);
            ASSERT_EQ(view.messages().size(), 1u);
            ASSERT_EQ(view.messages()[0].text, kMarkerMessage);
            ASSERT_EQ(view.messages()[0].title, kTitle);
            ASSERT_EQ(view.answer(panel.answer()), "");
            ASSERT_EQ(view.focusMoves(), std::vector<Control>{panel.list(*second)});
        } else {
            ++answered;
            ASSERT_EQ(view.answer(panel.answer()),
                      valueText(chipValue(chars), Measure::Resistance));
            ASSERT_EQ(view.events().size(), 1u);
        }
    }
    const int expectedAnswered = n == 3 ? 1600 : 18000;
    EXPECT_EQ(answered, expectedAnswered);
    EXPECT_EQ(refused, count - expectedAnswered);
}

TEST(ThreeCharChipPanelTest, EveryCode)
{
    checkEveryCode<ThreeChars>(3);
}

TEST(FourCharChipPanelTest, EveryCode)
{
    checkEveryCode<FourChars>(4);
}

struct CodeCase
{
    std::string_view name;
    std::vector<std::string_view> code;
    std::string_view answer;
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChipMarkingTest : public ::testing::TestWithParam<CodeCase>
{
};

// Markings written out by hand, as a check on the oracle.
TEST_P(ChipMarkingTest, Answer)
{
    const CodeCase& c = GetParam();
    FakePanelView view;
    ThreeChars three(view);
    FourChars four(view);
    ChipPanel& panel = c.code.size() == 3 ? static_cast<ChipPanel&>(three) : four;
    for (std::size_t i = 0; i < c.code.size(); ++i)
        pick(view, panel, static_cast<int>(i), c.code[i]);
    panel.calculate();
    EXPECT_EQ(view.answer(panel.answer()), c.answer);
    EXPECT_TRUE(view.messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Markings, ChipMarkingTest,
    ::testing::Values(
        CodeCase{"c103", {"1", "0", "3"}, "10KΩ"},
        CodeCase{"c470", {"4", "7", "0"}, "47Ω"},
        CodeCase{"c000", {"0", "0", "0"}, "0Ω"},
        CodeCase{"c999", {"9", "9", "9"}, "99GΩ"},
        CodeCase{"c4R7", {"4", "R", "7"}, "4.7Ω"},
        CodeCase{"cR47", {"R", "4", "7"}, "0.47Ω"},
        CodeCase{"c47R", {"4", "7", "R"}, "47Ω"},
        CodeCase{"c4L7", {"4", "L", "7"}, "4.7MΩ"},
        CodeCase{"cL47", {"L", "4", "7"}, "470KΩ"},
        CodeCase{"c47L", {"4", "7", "L"}, "47MΩ"},
        CodeCase{"cL001", {"L", "0", "0", "1"}, "1KΩ"},
        CodeCase{"c1002", {"1", "0", "0", "2"}, "10KΩ"},
        CodeCase{"c47R5", {"4", "7", "R", "5"}, "47.5Ω"},
        CodeCase{"cR001", {"R", "0", "0", "1"}, "0.001Ω"},
        CodeCase{"c9999", {"9", "9", "9", "9"}, "999GΩ"},
        CodeCase{"c999L", {"9", "9", "9", "L"}, "999MΩ"},
        CodeCase{"c4702", {"4", "7", "0", "2"}, "47KΩ"},
        CodeCase{"c0100", {"0", "1", "0", "0"}, "10Ω"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class ChipPanelTest : public ::testing::TestWithParam<int>
{
protected:
    ChipPanel& panel() { return GetParam() == 3 ? static_cast<ChipPanel&>(m_three) : m_four; }
    ChipPanel& other() { return GetParam() == 3 ? static_cast<ChipPanel&>(m_four) : m_three; }

    FakePanelView view;

private:
    ThreeChars m_three{view};
    FourChars m_four{view};
};

INSTANTIATE_TEST_SUITE_P(BothPanels, ChipPanelTest, ::testing::Values(3, 4),
                         [](const auto& info) { return info.param == 3 ? "three" : "four"; });

TEST_P(ChipPanelTest, MissingPositionIsReportedFirstUnselectedFirst)
{
    ChipPanel& p = panel();
    const int n = p.size();
    for (int selected = 0; selected < (1 << n) - 1; ++selected) {
        SCOPED_TRACE(::testing::Message() << "positions chosen " << selected);
        for (int i = 0; i < n; ++i) {
            view.select(p.list(i), (selected & (1 << i)) ? 5 : -1);
            if (selected & (1 << i))
                p.pick(i);
        }
        view.preset(p.answer(), "earlier");
        view.clearEvents();

        p.calculate();

        int first = 0;
        while (selected & (1 << first))
            ++first;
        expectMessageThenFocus(view, kPositionMessage, p.list(first));
        EXPECT_EQ(view.answer(p.answer()), "earlier");
    }
}

// Two markers show, but a position is still unchosen: that comes first.
TEST_P(ChipPanelTest, MissingPositionIsReportedBeforeTwoMarkers)
{
    ChipPanel& p = panel();
    pick(view, p, 0, "R");
    pick(view, p, 2, "L"); // refused, but the list shows it
    view.preset(p.answer(), "earlier");
    view.clearEvents();

    p.calculate();

    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].text, kPositionMessage);
    EXPECT_EQ(view.focusMoves(), std::vector<Control>{p.list(1)});
    EXPECT_EQ(view.answer(p.answer()), "earlier");
}

TEST_P(ChipPanelTest, SecondMarkerIsRefusedOnPickWithoutMovingFocus)
{
    ChipPanel& p = panel();
    const int n = p.size();
    for (int i = 0; i < n; ++i)
        pick(view, p, i, "4");
    pick(view, p, 0, "R");
    p.calculate();
    ASSERT_EQ(view.answer(p.answer()), n == 3 ? "0.44Ω" : "0.444Ω");
    const std::vector<std::string> storedBefore = p.stored();
    const std::vector<bool> flagsBefore = p.flags();
    view.clearEvents();

    pick(view, p, n - 1, "L");

    ASSERT_EQ(view.events().size(), 3u);
    EXPECT_EQ(view.answerWrites(p.answer()), (std::vector<std::string>{"", ""}));
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].text, kMarkerMessage);
    EXPECT_EQ(view.messages()[0].title, kTitle);
    EXPECT_TRUE(view.focusMoves().empty());
    EXPECT_EQ(view.selectedText(p.list(n - 1)), "L");
    EXPECT_EQ(p.stored(), storedBefore);
    EXPECT_EQ(p.flags(), flagsBefore);
    EXPECT_EQ(p.positions()[static_cast<std::size_t>(n - 1)], characterPosition("L"));

    // Calculating now refuses again, with the focus on the higher position.
    view.clearEvents();
    p.calculate();
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].text, kMarkerMessage);
    EXPECT_EQ(view.focusMoves(), std::vector<Control>{p.list(n - 1)});
    EXPECT_EQ(view.answer(p.answer()), "");
}

// Even a refused pick of the same list position clears the answer: the
// refusal itself clears it.
TEST_P(ChipPanelTest, RefusedPickClearsAnAnswerEvenWithoutAChange)
{
    ChipPanel& p = panel();
    pick(view, p, 0, "R");
    pick(view, p, 1, "R");
    view.preset(p.answer(), "earlier");
    view.clearEvents();
    pick(view, p, 1, "R");
    EXPECT_EQ(view.answerWrites(p.answer()), std::vector<std::string>{""});
    EXPECT_EQ(view.messages().size(), 1u);
}

// The refused marker is still on screen after the other marker became a
// digit: the answer is the code the lists show.
TEST_P(ChipPanelTest, RefusedMarkerCountsOnceItIsTheOnlyOne)
{
    ChipPanel& p = panel();
    const bool three = p.size() == 3;
    struct Step
    {
        int position;
        std::string_view ch;
    };
    const std::vector<Step> steps =
        three ? std::vector<Step>{{0, "4"}, {2, "7"}, {0, "R"}, {1, "L"}, {0, "4"}}
              : std::vector<Step>{{0, "4"}, {2, "7"}, {3, "0"}, {0, "R"}, {1, "L"}, {0, "4"}};
    for (const Step& s : steps)
        pick(view, p, s.position, s.ch);
    p.calculate();
    EXPECT_EQ(view.answer(p.answer()), "4.7MΩ");

    // The same with the refused marker on a position never picked before.
    FakePanelView fresh;
    ThreeChars t(fresh);
    FourChars f(fresh);
    ChipPanel& q = three ? static_cast<ChipPanel&>(t) : f;
    pick(fresh, q, 0, "R");
    pick(fresh, q, 1, "L");
    pick(fresh, q, 0, "4");
    pick(fresh, q, 2, "7");
    if (!three)
        pick(fresh, q, 3, "0");
    q.calculate();
    EXPECT_EQ(fresh.answer(q.answer()), "4.7MΩ");
}

TEST_P(ChipPanelTest, PicksClearTheAnswerOnlyWhenTheListPositionChanges)
{
    ChipPanel& p = panel();
    view.preset(p.answer(), "earlier");
    pick(view, p, 0, "0"); // first pick of "0": no change from the initial position
    EXPECT_TRUE(view.answerWrites(p.answer()).empty());
    EXPECT_EQ(view.answer(p.answer()), "earlier");

    view.preset(p.answer(), "");
    pick(view, p, 1, "3"); // a change, with no answer computed
    EXPECT_EQ(view.answerWrites(p.answer()), std::vector<std::string>{""});

    for (int i = 0; i < p.size(); ++i)
        pick(view, p, i, "1");
    p.calculate();
    const std::string answer = view.answer(p.answer());
    ASSERT_FALSE(answer.empty());
    view.clearEvents();
    pick(view, p, 0, "1");
    EXPECT_TRUE(view.events().empty());
    EXPECT_EQ(view.answer(p.answer()), answer);

    pick(view, p, 0, "2");
    EXPECT_EQ(view.answer(p.answer()), "");
    EXPECT_EQ(p.positions()[0], 2);
    EXPECT_EQ(p.stored()[0], "2");
}

TEST_P(ChipPanelTest, PicksStoreTheTextOrThePoint)
{
    ChipPanel& p = panel();
    EXPECT_EQ(p.stored(), std::vector<std::string>(static_cast<std::size_t>(p.size())));
    EXPECT_EQ(p.flags(), std::vector<bool>(static_cast<std::size_t>(p.size()), false));
    EXPECT_EQ(p.positions(), std::vector<int>(static_cast<std::size_t>(p.size()), 0));

    pick(view, p, 1, "L");
    EXPECT_EQ(p.stored()[1], ".");
    EXPECT_TRUE(p.flags()[1]);
    EXPECT_EQ(p.positions()[1], 11);
    pick(view, p, 1, "R");
    EXPECT_EQ(p.stored()[1], ".");
    EXPECT_EQ(p.positions()[1], 10);
    pick(view, p, 1, "9");
    EXPECT_EQ(p.stored()[1], "9");
    EXPECT_FALSE(p.flags()[1]);
    EXPECT_EQ(p.positions()[1], 9);
}

// Nothing done in one chip panel reaches the other's box or state.
TEST_P(ChipPanelTest, PanelsAreIndependent)
{
    ChipPanel& p = panel();
    ChipPanel& o = other();
    for (int i = 0; i < o.size(); ++i)
        pick(view, o, i, "5");
    o.calculate();
    const std::string otherAnswer = view.answer(o.answer());
    const auto otherStored = o.stored();
    const auto otherFlags = o.flags();
    const auto otherPositions = o.positions();
    view.clearEvents();

    pick(view, p, 0, "R");
    pick(view, p, 1, "L");
    p.calculate();
    for (int i = 0; i < p.size(); ++i)
        pick(view, p, i, "7");
    p.calculate();
    pick(view, p, 0, "L");
    p.calculate();

    std::vector<Control> otherControls{o.answer()};
    for (int i = 0; i < o.size(); ++i)
        otherControls.push_back(o.list(i));
    EXPECT_TRUE(view.untouched(otherControls));
    EXPECT_EQ(view.answer(o.answer()), otherAnswer);
    EXPECT_EQ(o.stored(), otherStored);
    EXPECT_EQ(o.flags(), otherFlags);
    EXPECT_EQ(o.positions(), otherPositions);
}

// Random sequences of picks (refused markers among them) and calculations:
// every calculation shows the stated message or the exact value of what the
// lists show, and between calculations the answer box is either empty or
// still right for the lists.
TEST_P(ChipPanelTest, RandomSequencesAnswerWhatTheListsShow)
{
    std::mt19937 random(static_cast<unsigned>(1000 + GetParam()));
    std::uniform_int_distribution<int> action(0, 9);
    // Four draws past the last character stand for R or L, so that markers come more often.
    const int characters = static_cast<int>(kChipCharacters.size());
    std::uniform_int_distribution<int> character(0, characters + 3);
    for (int sequence = 0; sequence < 3000; ++sequence) {
        FakePanelView v;
        ThreeChars t(v);
        FourChars f(v);
        ChipPanel& p = GetParam() == 3 ? static_cast<ChipPanel&>(t) : f;
        const int n = p.size();
        std::uniform_int_distribution<int> position(0, n - 1);
        std::string trail;

        const auto shown = [&] {
            std::vector<std::string_view> code;
            for (int i = 0; i < n; ++i) {
                const int k = v.selectedIndex(p.list(i));
                code.push_back(k < 0 ? std::string_view()
                                     : kChipCharacters[static_cast<std::size_t>(k)]);
            }
            return code;
        };
        const auto complete = [&](const std::vector<std::string_view>& code) {
            for (std::string_view ch : code)
                if (ch.empty())
                    return false;
            return true;
        };

        for (int step = 0; step < 40; ++step) {
            v.clearEvents();
            if (action(random) < 8) {
                const int i = position(random);
                int k = character(random);
                if (k >= characters)
                    k = characterPosition(k % 2 == 0 ? "R" : "L");
                const std::string_view ch = kChipCharacters[static_cast<std::size_t>(k)];
                trail += std::to_string(i);
                trail += ch;
                trail += " ";
                SCOPED_TRACE(trail);

                bool otherMarker = false;
                for (int j = 0; j < n; ++j)
                    otherMarker =
                        otherMarker ||
                        (j != i && testing::isChipMarker(shown()[static_cast<std::size_t>(j)]));
                const int before = p.positions()[static_cast<std::size_t>(i)];
                const std::string answerBefore = v.answer(p.answer());
                v.select(p.list(i), k);
                p.pick(i);

                const bool refused = testing::isChipMarker(ch) && otherMarker;
                ASSERT_EQ(v.messages().size(), refused ? 1u : 0u);
                if (refused) {
                    ASSERT_EQ(v.messages()[0].text, kMarkerMessage);
                }
                ASSERT_TRUE(v.focusMoves().empty());
                ASSERT_EQ(v.answer(p.answer()), refused || before != k ? "" : answerBefore);
            } else {
                trail += "= ";
                SCOPED_TRACE(trail);
                p.calculate();
                const auto code = shown();
                if (!complete(code)) {
                    int first = 0;
                    while (!code[static_cast<std::size_t>(first)].empty())
                        ++first;
                    ASSERT_EQ(v.messages().size(), 1u);
                    ASSERT_EQ(v.messages()[0].text, kPositionMessage);
                    ASSERT_EQ(v.focusMoves(), std::vector<Control>{p.list(first)});
                } else if (const auto second = secondChipMarker(code)) {
                    ASSERT_EQ(v.messages().size(), 1u);
                    ASSERT_EQ(v.messages()[0].text, kMarkerMessage);
                    ASSERT_EQ(v.focusMoves(), std::vector<Control>{p.list(*second)});
                    ASSERT_EQ(v.answer(p.answer()), "");
                } else {
                    ASSERT_TRUE(v.messages().empty());
                    ASSERT_EQ(v.answer(p.answer()),
                              valueText(chipValue(code), Measure::Resistance));
                }
            }
            // Whatever the box shows belongs to the code on screen.
            const auto code = shown();
            const std::string& box = v.answer(p.answer());
            if (!box.empty()) {
                ASSERT_TRUE(complete(code) && !secondChipMarker(code));
                ASSERT_EQ(box, valueText(chipValue(code), Measure::Resistance)) << trail;
            }
        }
    }
}

} // namespace
} // namespace pelquin
