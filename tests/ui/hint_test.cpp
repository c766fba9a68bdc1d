// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading aid of each value answer box as the user and a screen reader
// meet it: the box's tooltip and its accessible description, both following
// the panel's answers, tolerance picks and the user's own typing.
#include "main_form_fixture.h"

#include "reading_aids.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

class HintTest : public MainFormTest
{
protected:
    // A pick as the user makes it: the list changes and reports the pick.
    void pick(Control control, int index)
    {
        list(control)->setCurrentIndex(index);
        emit list(control)->activated(index);
    }

    void press(Control button) { named<QPushButton>(button)->click(); }

    // The hint as the mouse gets it.
    QString hint(Control box) const { return answer(box)->toolTip(); }

    // The hint as a screen reader gets it: the same lines with the symbols in
    // words, and nothing when the tooltip has nothing.
    QString spoken(Control box) const
    {
        QLineEdit* edit = answer(box);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        EXPECT_NE(face, nullptr);
        const QString description = edit->accessibleDescription();
        if (face) {
            EXPECT_EQ(face->text(QAccessible::Description), description) << controlName(box);
        }
        EXPECT_EQ(description.isEmpty(), edit->toolTip().isEmpty()) << controlName(box);
        EXPECT_EQ(description.count(u'\n'), edit->toolTip().count(u'\n')) << controlName(box);
        return description;
    }

    // What the core makes of the same marking is what the box carries, for
    // the eye and for a screen reader alike; the texts themselves are the
    // core's tests' business.
    void expectHint(Control box, const Hint& wanted) const
    {
        SCOPED_TRACE(controlName(box).data());
        EXPECT_FALSE(wanted.text.empty());
        EXPECT_EQ(hint(box), toQString(wanted.text));
        EXPECT_EQ(spoken(box), toQString(wanted.spoken));
    }
};

// The item texts of a list as the panels receive them.
std::string_view itemText(ItemSource source, int index)
{
    return listItems(source)[static_cast<std::size_t>(index)].text;
}

// The code a chip's picks spell ("4R7").
std::string chipCode(std::initializer_list<int> picks)
{
    std::string code;
    for (const int index : picks)
        code += itemText(ItemSource::ChipCharacters, index);
    return code;
}

TEST_F(HintTest, FourBandHintFollowsAnswersTolerancePicksAndTyping)
{
    showActive();
    for (const Control box : {Control::ANS_AR, Control::ANS_AR5, Control::ANS_CR, Control::ANS_CR4})
        EXPECT_EQ(hint(box), QString()) << controlName(box);

    // yellow violet red
    const std::array bands{4, 7, 2};
    pick(Control::AR_OM_0, 4);
    pick(Control::AR_OM_1, 7);
    pick(Control::AR_OM_2, 2);
    press(Control::AR_SUM);
    ASSERT_EQ(answer(Control::ANS_AR)->text(), u"4.7KΩ"_s);
    const Hint untoleranced = bandHint(bands, Measure::Resistance, {});
    expectHint(Control::ANS_AR, untoleranced);

    pick(Control::AR_RANK2, 0); // gold
    const Hint gold =
        bandHint(bands, Measure::Resistance, itemText(ItemSource::ToleranceColours, 0));
    EXPECT_NE(gold.text, untoleranced.text);
    expectHint(Control::ANS_AR, gold);
    EXPECT_EQ(answer(Control::ANS_AR_RK)->toolTip(), QString());

    // The user's own text is not what the hint describes.
    answer(Control::ANS_AR)->setFocus();
    QTest::keyClick(answer(Control::ANS_AR), Qt::Key_Backspace);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), u"4.7K"_s);
    EXPECT_EQ(hint(Control::ANS_AR), QString());
    EXPECT_EQ(spoken(Control::ANS_AR), QString());
    pick(Control::AR_RANK2, 1); // silver
    EXPECT_EQ(hint(Control::ANS_AR), QString());

    press(Control::AR_SUM);
    expectHint(Control::ANS_AR,
               bandHint(bands, Measure::Resistance, itemText(ItemSource::ToleranceColours, 1)));

    // A band change clears the answer and its hint.
    pick(Control::AR_OM_2, 3);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), QString());
    EXPECT_EQ(hint(Control::ANS_AR), QString());
    EXPECT_EQ(spoken(Control::ANS_AR), QString());
    EXPECT_TRUE(messages.empty());
}

TEST_F(HintTest, FiveBandAndChipBoxesCarryTheirOwnHints)
{
    showActive();
    // brown black black red, brown: 10KΩ, or 120Ω from the other end
    pick(Control::AR5_OM_0, 1);
    pick(Control::AR5_OM_1, 0);
    pick(Control::AR5_OM_2, 0);
    pick(Control::AR5_OM_3, 2);
    press(Control::AR5_SUM);
    ASSERT_EQ(answer(Control::ANS_AR5)->text(), u"10KΩ"_s);
    pick(Control::AR5_RANK2, 3);
    expectHint(Control::ANS_AR5, bandHint(std::array{1, 0, 0, 2}, Measure::Resistance,
                                          itemText(ItemSource::ToleranceColours, 3)));

    // 4 R 7 and 4 7 5 0
    pick(Control::CR_OM_0, 4);
    pick(Control::CR_OM_1, 10);
    pick(Control::CR_OM_2, 7);
    press(Control::CR_SUM);
    expectHint(Control::ANS_CR, chipHint(chipCode({4, 10, 7})));
    pick(Control::CR4_OM_0, 4);
    pick(Control::CR4_OM_1, 7);
    pick(Control::CR4_OM_2, 5);
    pick(Control::CR4_OM_3, 0);
    press(Control::CR4_SUM);
    ASSERT_EQ(answer(Control::ANS_CR4)->text(), u"475Ω"_s);
    const Hint chip4 = chipHint(chipCode({4, 7, 5, 0}));
    expectHint(Control::ANS_CR4, chip4);

    // Typing into one box takes only that box's hint.
    answer(Control::ANS_CR)->setFocus();
    QTest::keyClicks(answer(Control::ANS_CR), u"0"_s);
    EXPECT_EQ(hint(Control::ANS_CR), QString());
    EXPECT_EQ(spoken(Control::ANS_CR), QString());
    expectHint(Control::ANS_CR4, chip4);
    EXPECT_FALSE(hint(Control::ANS_AR5).isEmpty());
    EXPECT_EQ(answer(Control::ANS_AR5_RK)->toolTip(), QString());
    EXPECT_TRUE(messages.empty());
}

// Resting the mouse on the box shows the hint as its tooltip.
TEST_F(HintTest, TheTooltipShowsTheHint)
{
    showActive();
    pick(Control::CR_OM_0, 4);
    pick(Control::CR_OM_1, 10);
    pick(Control::CR_OM_2, 7);
    press(Control::CR_SUM);
    QLineEdit* box = answer(Control::ANS_CR);
    const QPoint inside = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    // The tooltip draws the chip above the lines, so its text is rich text
    // holding the lines one to a row.
    const std::string lines = chipHint(chipCode({4, 10, 7})).text;
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(
        QToolTip::text().contains(toQString(lines).toHtmlEscaped().replace(u'\n', u"<br>"_s)));
    QToolTip::hideText();
}

// A tooltip label of Qt's, shown or only kept.
bool anyTipLabel()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel"))
            return true;
    return false;
}

class KeyboardHintTest : public HintTest
{
protected:
    // The 3-character chip 4・A・7 worked out; its answer box has the focus.
    QLineEdit* focusedChipAnswer()
    {
        showActive();
        pick(Control::CR_OM_0, 4);
        pick(Control::CR_OM_1, 10);
        pick(Control::CR_OM_2, 7);
        press(Control::CR_SUM);
        QLineEdit* box = answer(Control::ANS_CR);
        box->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_FALSE(box->toolTip().isEmpty());
        return box;
    }

    static bool tipShowsLinesOf(const QLineEdit* box)
    {
        const QString first = box->toolTip().section(u'\n', 0, 0).toHtmlEscaped();
        return QToolTip::isVisible() && QToolTip::text().contains(first);
    }

    static void waitUntilClosed()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    }

    void TearDown() override
    {
        QToolTip::hideText();
        waitUntilClosed();
        HintTest::TearDown();
    }
};

TEST_F(KeyboardHintTest, CtrlF1AndShiftF1ShowTheHintAndEscClosesIt)
{
    QLineEdit* box = focusedChipAnswer();
    const QString shown = box->text();
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifier == Qt::ControlModifier ? "Ctrl+F1" : "Shift+F1");
        QTest::keyClick(box, Qt::Key_F1, modifier);
        ASSERT_TRUE(tipShowsLinesOf(box)) << QToolTip::text().toStdString();
        // The same tooltip as the mouse gets: the chip drawn above the lines.
        EXPECT_TRUE(QToolTip::text().contains(u"<img"_s));
        // The keys typed nothing into the box.
        EXPECT_EQ(box->text(), shown);
        QTest::keyClick(box, Qt::Key_Escape);
        waitUntilClosed();
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(KeyboardHintTest, MovingTheFocusOnClosesTheHint)
{
    QLineEdit* box = focusedChipAnswer();
    QTest::keyClick(box, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(tipShowsLinesOf(box));
    named(Control::CR_OM_0)->setFocus(Qt::OtherFocusReason);
    waitUntilClosed();
    // Tab away, as the keyboard does.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(tipShowsLinesOf(box));
    pressOnFocus(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box);
    waitUntilClosed();
}

TEST_F(KeyboardHintTest, OtherKeysAndBoxesWithoutAValueShowNoHint)
{
    QLineEdit* box = focusedChipAnswer();
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        QTest::keyClick(box, Qt::Key_F1, modifiers);
        EXPECT_FALSE(QToolTip::isVisible()) << int(modifiers);
    }
    // An empty answer box, and a tolerance box, which has no hint.
    for (const Control other : {Control::ANS_AR, Control::ANS_AR5_RK}) {
        SCOPED_TRACE(controlName(other).data());
        answer(other)->setFocus();
        QTest::keyClick(answer(other), Qt::Key_F1, Qt::ControlModifier);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST_F(KeyboardHintTest, AClosedHintLeavesNoTooltipBehind)
{
    QLineEdit* box = focusedChipAnswer();
    // Opened by the mouse, closed as a new pick empties the answer beneath it.
    const QPoint inside = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &help);
    ASSERT_TRUE(tipShowsLinesOf(box));
    pick(Control::CR_OM_0, 3);
    ASSERT_EQ(box->toolTip(), QString());
    EXPECT_TRUE(QTest::qWaitFor([] { return !anyTipLabel(); }, 3000));
    pick(Control::CR_OM_0, 4);
    press(Control::CR_SUM);
    box->setFocus();
    // Opened by the keyboard, closed by the focus moving on.
    QTest::keyClick(box, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(tipShowsLinesOf(box));
    named(Control::CR_OM_0)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([] { return !anyTipLabel(); }, 3000));
}

} // namespace
} // namespace pelquin::ui::test
