// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading aid of each value answer box as the user and a screen reader
// meet it: the box's tooltip and its accessible description, both following
// the panel's answers, tolerance picks and the user's own typing.
#include "main_form_fixture.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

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

    void press(const char* name) { named<QPushButton>(QLatin1String(name))->click(); }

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

    // The tooltip's line that starts with `prefix`; empty for none.
    QString line(Control box, const QString& prefix) const
    {
        for (const QString& l : hint(box).split(u'\n'))
            if (l.startsWith(prefix))
                return l;
        return {};
    }
};

const QString kFourSeven = u"E系列：E3、E6、E12、E24、E192"_s;

TEST_F(HintTest, FourBandHintFollowsAnswersTolerancePicksAndTyping)
{
    showActive();
    for (const Control box : {Control::ANS_AR, Control::ANS_AR5, Control::ANS_CR, Control::ANS_CR4})
        EXPECT_EQ(hint(box), QString()) << controlName(box);

    // yellow violet red
    pick(Control::AR_OM_0, 4);
    pick(Control::AR_OM_1, 7);
    pick(Control::AR_OM_2, 2);
    press("AR_SUM");
    ASSERT_EQ(answer(Control::ANS_AR)->text(), u"4.7KΩ"_s);
    EXPECT_EQ(hint(Control::ANS_AR), u"黄4・紫7・赤×100 = 4.7KΩ\n"_s + kFourSeven +
                                         u"\n色帯：5本帯 黄・紫・黒・茶\nチップ表示：472／4701"_s);
    EXPECT_EQ(spoken(Control::ANS_AR),
              u"黄4、紫7、赤かける100、イコール 4.7キロオーム\n"_s + kFourSeven +
                  u"\n色帯：5本帯 黄、紫、黒、茶\nチップ表示：472、4701"_s);

    pick(Control::AR_RANK2, 0); // gold
    EXPECT_EQ(line(Control::ANS_AR, u"許容差"_s), u"許容差 ±5％：4.465KΩ 〜 4.935KΩ"_s);
    EXPECT_TRUE(
        spoken(Control::ANS_AR)
            .contains(u"許容差 プラスマイナス5パーセント：4.465キロオームから4.935キロオーム"_s));
    EXPECT_EQ(answer(Control::ANS_AR_RK)->toolTip(), QString());

    // The user's own text is not what the hint describes.
    answer(Control::ANS_AR)->setFocus();
    QTest::keyClick(answer(Control::ANS_AR), Qt::Key_Backspace);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), u"4.7K"_s);
    EXPECT_EQ(hint(Control::ANS_AR), QString());
    EXPECT_EQ(spoken(Control::ANS_AR), QString());
    pick(Control::AR_RANK2, 1); // silver
    EXPECT_EQ(hint(Control::ANS_AR), QString());

    press("AR_SUM");
    EXPECT_EQ(line(Control::ANS_AR, u"許容差"_s), u"許容差 ±10％：4.23KΩ 〜 5.17KΩ"_s);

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
    press("AR5_SUM");
    ASSERT_EQ(answer(Control::ANS_AR5)->text(), u"10KΩ"_s);
    pick(Control::AR5_RANK2, 3);
    EXPECT_EQ(hint(Control::ANS_AR5), u"茶1・黒0・黒0・赤×100 = 10KΩ\n"
                                      u"E系列：E3、E6、E12、E24、E48、E96、E192\n"
                                      u"許容差 ±1％：9.9KΩ 〜 10.1KΩ\n"
                                      u"逆から読むと：120Ω（E12、E24、E192）\n"
                                      u"色帯：4本帯 茶・黒・橙\n"
                                      u"チップ表示：103／1002／EIA-96 01C"_s);
    EXPECT_TRUE(spoken(Control::ANS_AR5).contains(u"逆から読むと：120オーム、E12、E24、E192"_s));

    // 4 R 7 and 4 7 5 0
    pick(Control::CR_OM_0, 4);
    pick(Control::CR_OM_1, 10);
    pick(Control::CR_OM_2, 7);
    press("CR_SUM");
    EXPECT_EQ(hint(Control::ANS_CR),
              u"4R7：R は小数点 → 4.7Ω\n"_s + kFourSeven + u"\nチップ表示：4R70"_s);
    EXPECT_EQ(spoken(Control::ANS_CR),
              u"4R7：R は小数点、4.7オーム\n"_s + kFourSeven + u"\nチップ表示：4R70"_s);
    pick(Control::CR4_OM_0, 4);
    pick(Control::CR4_OM_1, 7);
    pick(Control::CR4_OM_2, 5);
    pick(Control::CR4_OM_3, 0);
    press("CR4_SUM");
    ASSERT_EQ(answer(Control::ANS_CR4)->text(), u"475Ω"_s);
    const QString chip4 = u"4750：475×1 = 475Ω\nE系列：E96、E192\n色帯：5本帯 黄・紫・緑・黒\n"
                          u"チップ表示：EIA-96 66A"_s;
    EXPECT_EQ(hint(Control::ANS_CR4), chip4);

    // Typing into one box takes only that box's hint.
    answer(Control::ANS_CR)->setFocus();
    QTest::keyClicks(answer(Control::ANS_CR), u"0"_s);
    EXPECT_EQ(hint(Control::ANS_CR), QString());
    EXPECT_EQ(spoken(Control::ANS_CR), QString());
    EXPECT_EQ(hint(Control::ANS_CR4), chip4);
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
    press("CR_SUM");
    QLineEdit* box = answer(Control::ANS_CR);
    const QPoint inside = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    // The tooltip draws the chip above the lines, so its text is rich text
    // holding the lines one to a row.
    EXPECT_TRUE(QToolTip::text().contains(
        (u"4R7：R は小数点 → 4.7Ω\n"_s + kFourSeven + u"\nチップ表示：4R70"_s)
            .toHtmlEscaped()
            .replace(u'\n', u"<br>"_s)));
    QToolTip::hideText();
}

} // namespace
} // namespace pelquin::ui::test
