// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the accessibility layer shows it to a screen reader: each
// control's interface (name, value, role, text) and the events that tell of
// changes, caught where Qt hands them to the platform's bridge.
#include "main_form_fixture.h"

#include "spoken_text.h"
#include "version_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

// An accessibility event as the bridge would take it, with what the source's
// interface said at that moment.
struct Heard
{
    QAccessible::Event type;
    QObject* source;
    QString words;  // the line at a moved caret, a notification's or announcement's text
    int caret = -1; // where the text puts the caret as a caret event goes
    bool notification = false;
    bool item = false; // an announcement by a list of the item it shows
};

std::vector<Heard>* g_heard = nullptr;

void recordUpdate(QAccessibleEvent* event)
{
    if (!g_heard)
        return;
    Heard one{event->type(), event->object(), {}};
    QAccessibleInterface* face = event->accessibleInterface();
    if (face && event->type() == QAccessible::TextCaretMoved) {
        if (QAccessibleTextInterface* text = face->textInterface()) {
            int start = 0;
            int end = 0;
            one.caret = text->cursorPosition();
            one.words = text->textAtOffset(one.caret, QAccessible::LineBoundary, &start, &end);
        }
    }
    if (face && event->type() == QAccessible::ObjectShow &&
        face->role() == QAccessible::Notification) {
        one.words = face->text(QAccessible::Name);
        one.notification = true;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        one.words = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        one.notification = true;
        if (auto* list = qobject_cast<QComboBox*>(event->object()))
            one.item = one.words == list->currentText();
    }
#endif
    g_heard->push_back(one);
}

class AccessibilityTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        // The recorder goes in first: the window's own handler passes the
        // events on to it as it would to the bridge.
        static const bool once = [] {
            QAccessible::installUpdateHandler(&recordUpdate);
            return true;
        }();
        Q_UNUSED(once);
        QAccessible::setActive(true);
        g_heard = &heard;
        MainFormTest::SetUp();
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        g_heard = nullptr;
    }

    static QAccessibleInterface* face(QObject* object)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(found, nullptr);
        return found;
    }

    // The lines a screen reader reads from `list` as its caret moves, in order.
    // A reader passes over a move to where it last saw the caret, which it
    // reads back from the text once it comes to the event: no move may be to
    // where the caret rests.
    std::vector<QString> itemsTold(QObject* list) const
    {
        std::vector<QString> told;
        QAccessibleTextInterface* text = face(list)->textInterface();
        for (const Heard& one : heard) {
            if (one.source != list || one.type != QAccessible::TextCaretMoved)
                continue;
            EXPECT_NE(one.caret, text->cursorPosition()) << "a caret move to where it rests";
            told.push_back(one.words);
        }
        return told;
    }

    // The news told without a focus move: notifications shown, announcements,
    // but for a fixed list's announcement of its own chosen item.
    std::vector<QString> newsTold() const
    {
        std::vector<QString> told;
        for (const Heard& one : heard) {
            if (one.notification && !one.item)
                told.push_back(one.words);
        }
        return told;
    }

    // What the fixed list `list` announced of itself.
    std::vector<QString> itemsAnnounced(QObject* list) const
    {
        std::vector<QString> told;
        for (const Heard& one : heard) {
            if (one.item && one.source == list)
                told.push_back(one.words);
        }
        return told;
    }

    // The window's notice, where it is a widget, is not left showing old news.
    void expectNoNewsShowing() const
    {
        for (const QWidget* notice : form->findChildren<QWidget*>(QStringLiteral("pelquinNotice")))
            EXPECT_FALSE(notice->isVisible());
    }

    void pickByKeyboard(Control control, int downs)
    {
        list(control)->setFocus();
        pressOnFocus(Qt::Key_Down, downs);
    }

    std::vector<Heard> heard;
};

// The events reach the recorder only while an assistive technology listens:
// on an X server with the accessibility bus (scripts/a11y-session.sh). Elsewhere
// these cases are skipped, unless PELQUIN_EXPECT_ACCESSIBILITY says they must run.
class AccessibilityEventTest : public AccessibilityTest
{
protected:
    void SetUp() override
    {
        AccessibilityTest::SetUp();
        if (QGuiApplication::platformName() != u"offscreen"_s) [[maybe_unused]]
            const bool on = QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
        if (QAccessible::isActive())
            return;
        if (qEnvironmentVariableIsSet("PELQUIN_EXPECT_ACCESSIBILITY"))
            FAIL() << "the accessibility bridge did not come on";
        GTEST_SKIP() << "no assistive technology listens";
    }
};

struct ListRow
{
    Control control;
    QString caption;
};

const ListRow kFixedLists[] = {
    {Control::AR_OM_0, u"第１色"_s},  {Control::AR_OM_1, u"第２色"_s},
    {Control::AR_OM_2, u"第３色"_s},  {Control::AR5_OM_0, u"第１色"_s},
    {Control::AR5_OM_1, u"第２色"_s}, {Control::AR5_OM_2, u"第３色"_s},
    {Control::AR5_OM_3, u"第４色"_s}, {Control::AR5_RANK2, u"第５色"_s},
    {Control::CR_OM_0, u"第１桁"_s},  {Control::CR_OM_1, u"第２桁"_s},
    {Control::CR_OM_2, u"第３桁"_s},  {Control::CR4_OM_0, u"第１桁"_s},
    {Control::CR4_OM_1, u"第２桁"_s}, {Control::CR4_OM_2, u"第３桁"_s},
    {Control::CR4_OM_3, u"第４桁"_s},
};

TEST_F(AccessibilityTest, FixedListsAreNamedByTheirOwnCaptionAndHoldTheChosenItem)
{
    showActive();
    for (const ListRow& row : kFixedLists) {
        SCOPED_TRACE(controlName(row.control).data());
        QComboBox* box = list(row.control);
        QAccessibleInterface* it = face(box);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->role(), QAccessible::ComboBox);
        EXPECT_EQ(it->text(QAccessible::Name), row.caption);
        // Nothing chosen: no value and no text.
        EXPECT_EQ(it->text(QAccessible::Value), QString());
        ASSERT_NE(it->textInterface(), nullptr);
        EXPECT_EQ(it->textInterface()->characterCount(), 0);
        // No label is read in place of the name (the first band's spans
        // three lists).
        EXPECT_TRUE(it->relations(QAccessible::Label).isEmpty());

        pickByKeyboard(row.control, 2);
        ASSERT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(it->text(QAccessible::Name), row.caption);
        EXPECT_EQ(it->text(QAccessible::Value), box->itemText(1));
        EXPECT_EQ(it->textInterface()->text(0, -1), box->itemText(1));
        EXPECT_EQ(it->textInterface()->characterCount(), box->itemText(1).size());
        EXPECT_EQ(it->text(QAccessible::Description), QString());
    }
}

TEST_F(AccessibilityEventTest, ArrowingInAFocusedListTellsEachNewItemOnceAndLeavesNoNews)
{
    showActive();
    for (const ListRow& row : kFixedLists) {
        SCOPED_TRACE(controlName(row.control).data());
        QComboBox* box = list(row.control);
        box->setFocus();
        heard.clear();
        std::vector<QString> wanted;
        std::vector<QString> codes;
        for (int item = 0; item < 3; ++item) {
            pressOnFocus(Qt::Key_Down);
            wanted.push_back(box->itemText(item));
            // A tolerance pick is followed by its rank code.
            if (row.control == Control::AR5_RANK2)
                codes.push_back(
                    toQString(spokenText(answer(Control::ANS_AR5_RK)->text().toStdString())));
        }
        EXPECT_EQ(itemsTold(box), wanted);
        EXPECT_EQ(newsTold(), codes);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Readers that pass over the caret's move hear each item announced, once.
        EXPECT_EQ(itemsAnnounced(box), wanted);
#else
        EXPECT_TRUE(itemsAnnounced(box).empty());
#endif
    }
}

TEST_F(AccessibilityEventTest, AListChangedFromCodeWithoutTheFocusTellsNothing)
{
    showActive();
    named(Control::AR_SUM)->setFocus();
    heard.clear();
    list(Control::CR_OM_0)->setCurrentIndex(3);
    EXPECT_TRUE(itemsTold(list(Control::CR_OM_0)).empty());
    EXPECT_TRUE(newsTold().empty());
}

TEST_F(AccessibilityEventTest, AnswersAreToldInWordsAfterTheirButtonWithoutMovingTheFocus)
{
    struct Row
    {
        std::vector<std::pair<Control, int>> picks;
        Control button;
        std::vector<Control> boxes;
    };
    // 黄・紫・赤 + 金, 4.7KΩ; the same as a capacitor; 5 bands; chip codes.
    const Row rows[] = {
        {{{Control::AR_OM_0, 4},
          {Control::AR_OM_1, 7},
          {Control::AR_OM_2, 2},
          {Control::AR_RANK2, 1}},
         Control::AR_SUM,
         {Control::ANS_AR, Control::ANS_AR_RK}},
        {{{Control::AR_OM_0, 4}, {Control::AR_OM_1, 7}, {Control::AR_OM_2, 2}},
         Control::AC_SUM,
         {Control::ANS_AR, Control::ANS_AR_RK}},
        {{{Control::AR5_OM_0, 1},
          {Control::AR5_OM_1, 0},
          {Control::AR5_OM_2, 0},
          {Control::AR5_OM_3, 1},
          {Control::AR5_RANK2, 1}},
         Control::AR5_SUM,
         {Control::ANS_AR5, Control::ANS_AR5_RK}},
        {{{Control::CR_OM_0, 4}, {Control::CR_OM_1, 7}, {Control::CR_OM_2, 2}},
         Control::CR_SUM,
         {Control::ANS_CR}},
        {{{Control::CR4_OM_0, 4},
          {Control::CR4_OM_1, 7},
          {Control::CR4_OM_2, 0},
          {Control::CR4_OM_3, 1}},
         Control::CR4_SUM,
         {Control::ANS_CR4}},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.button).data());
        for (const auto& [control, index] : row.picks) {
            list(control)->setCurrentIndex(index);
            emit list(control)->activated(index);
        }
        auto* button = named<QPushButton>(row.button);
        button->setFocus();
        heard.clear();
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), button);
        QString wanted;
        for (const Control box : row.boxes) {
            const QString shown = answer(box)->text();
            ASSERT_FALSE(shown.isEmpty()) << controlName(box);
            if (!wanted.isEmpty())
                wanted += u"、"_s;
            wanted += toQString(spokenText(shown.toStdString()));
        }
        const std::vector<QString> told = newsTold();
        ASSERT_EQ(told, std::vector<QString>{wanted});
        // In words: no unit symbol, sign or percent sign is left to be read out.
        for (const QChar symbol : {u'Ω', u'±', u'％', u'×'})
            EXPECT_FALSE(told.front().contains(symbol)) << told.front().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), button);
        // Moving on leaves no news behind.
        pressOnFocus(Qt::Key_Tab);
        expectNoNewsShowing();
    }
}

TEST_F(AccessibilityEventTest, TheFourBandAnswerReadsAsTheListenerExpects)
{
    showActive();
    for (const auto& [control, index] :
         {std::pair{Control::AR_OM_0, 4}, {Control::AR_OM_1, 7}, {Control::AR_OM_2, 2}}) {
        list(control)->setCurrentIndex(index);
        emit list(control)->activated(index);
    }
    auto* button = named<QPushButton>(Control::AR_SUM);
    button->setFocus();
    heard.clear();
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(answer(Control::ANS_AR)->text(), u"4.7KΩ"_s);
    const std::vector<QString> told = newsTold();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told.front().startsWith(u"4.7キロオーム"_s)) << told.front().toStdString();
}

TEST_F(AccessibilityEventTest, ATolerancePickTellsTheRankCode)
{
    struct Row
    {
        Control list;
        int downs;
        Control box;
    };
    const Row rows[] = {
        {Control::AR_RANK2, 1, Control::ANS_AR_RK},
        {Control::AR_RANK1, 2, Control::ANS_AR_RK},
        {Control::AR5_RANK2, 3, Control::ANS_AR5_RK},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.list).data());
        list(row.list)->setFocus();
        heard.clear();
        pressOnFocus(Qt::Key_Down, row.downs);
        const QString code = answer(row.box)->text();
        ASSERT_FALSE(code.isEmpty());
        const std::vector<QString> told = newsTold();
        const QString words = toQString(spokenText(code.toStdString()));
        EXPECT_EQ(std::count(told.begin(), told.end(), words), 1) << told.size();
        EXPECT_EQ(told.back(), words);
    }
}

TEST_F(AccessibilityEventTest, ARefusedCalculationAnnouncesNoAnswer)
{
    showActive();
    auto* button = named<QPushButton>(Control::AR_SUM);
    button->setFocus();
    heard.clear();
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(newsTold().empty());
}

TEST_F(AccessibilityEventTest, TabOntoAnAnswerBoxReportsTheFocusBeforeAnyCaret)
{
    showActive();
    for (const Control box : {Control::ANS_AR, Control::ANS_AR_RK, Control::ANS_AR5,
                              Control::ANS_AR5_RK, Control::ANS_CR, Control::ANS_CR4}) {
        SCOPED_TRACE(controlName(box).data());
        QLineEdit* edit = answer(box);
        // The control before the box in the Tab order has the focus.
        QWidget* before = edit->previousInFocusChain();
        before->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), before);
        heard.clear();
        pressOnFocus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        bool focused = false;
        for (const Heard& one : heard) {
            if (one.source != edit)
                continue;
            if (one.type == QAccessible::Focus) {
                focused = true;
            } else if (one.type == QAccessible::TextCaretMoved ||
                       one.type == QAccessible::TextSelectionChanged) {
                EXPECT_TRUE(focused) << "caret told before the focus";
            }
        }
        EXPECT_TRUE(focused);
        // Once it has the focus, the caret is told again as it moves.
        edit->setText(u"12"_s);
        heard.clear();
        edit->setCursorPosition(1);
        EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [edit](const Heard& one) {
            return one.source == edit && one.type == QAccessible::TextCaretMoved;
        }));
        edit->clear();
    }
}

TEST_F(AccessibilityTest, NamesLeaveOutTheSymbolsThatAreDrawnForTheEye)
{
    auto* arrow = named<QLabel>("Label1");
    EXPECT_EQ(arrow->text(), u"ランク２色表示はこちらを選択→"_s);
    EXPECT_EQ(face(arrow)->text(QAccessible::Name), u"ランク２色表示はこちらを選択"_s);

    VersionForm version;
    auto* sysInfo = pelquin::test::namedChild<QPushButton>(&version, u"cmdSysInfo"_s);
    EXPECT_EQ(sysInfo->text(), u"ｼｽﾃﾑ情報(&S)..."_s);
    EXPECT_EQ(face(sysInfo)->text(QAccessible::Name), u"ｼｽﾃﾑ情報"_s);

    auto* address = pelquin::test::namedChild<QLineEdit>(&version, u"Text1"_s);
    EXPECT_EQ(face(address)->text(QAccessible::Name), u"サポートページＵＲＬ"_s);
    // The address is still the box's text.
    QAccessibleTextInterface* shown = face(address)->textInterface();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(0, shown->characterCount()), address->text());

    // The title and the version, heard together.
    auto* title = pelquin::test::namedChild<QLabel>(&version, u"lblTitle"_s);
    auto* number = pelquin::test::namedChild<QLabel>(&version, u"lblVersion"_s);
    EXPECT_EQ(face(title)->text(QAccessible::Name), title->text() + u' ' + number->text());
    EXPECT_TRUE(number->text().startsWith(u"ﾊﾞｰｼﾞｮﾝ "_s));
}

} // namespace
} // namespace pelquin::ui::test
