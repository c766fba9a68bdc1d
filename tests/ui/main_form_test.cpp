// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the user meets it: what the lists hold at start, where
// the keyboard goes, how picks and presses reach the panels, and what never
// counts as a pick.
#include "main_form_fixture.h"

#include "colour_tables.h"
#include "pelquin_identity.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

#include <functional>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

// QTest types ASCII only; other characters arrive as a key with text, the
// way a keyboard layout delivers them.
void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // keyClick takes a plain char, so the bound is 0x80. Of "abc金" the first three characters
        // go through keyClick, while 金 (U+91D1) is sent as the hand-built press and release below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        // sendEvent delivers at once and takes no ownership, so both events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// --- the load step ---------------------------------------------------------

TEST_F(MainFormTest, EveryListHoldsItsItemsInOrderWithNothingChosen)
{
    for (const ControlRow& row : kControlRows) {
        // Rows without an item source are not lists, so list() has nothing to check for them.
        if (row.items == ItemSource::None)
            continue;
        // The trace takes the name as a C string, so the text behind it must end in a null
        // character.
        SCOPED_TRACE(row.name.data());
        const QComboBox* box = list(row.control);
        ASSERT_NE(box, nullptr);
        QStringList expected;
        for (const ListItem& item : listItems(row.items))
            expected << toQString(item.text);
        EXPECT_EQ(items(box), expected);
        EXPECT_EQ(box->currentIndex(), -1);
        // An editable list answers currentText() from its edit field, so this also shows that no
        // text stands there while the index is -1.
        EXPECT_EQ(box->currentText(), QString());
        // A digit colour carries its digit; other items carry none.
        for (int i = 0; i < box->count(); ++i) {
            const std::optional<int> digit =
                listItems(row.items)[static_cast<std::size_t>(i)].digit;
            // itemData() gives an invalid QVariant for a role that was not set, which is what an
            // item without a digit must compare equal to.
            EXPECT_EQ(box->itemData(i, Qt::UserRole), digit ? QVariant(*digit) : QVariant()) << i;
        }
    }
}

// Every control of the rows is the window's widget of its row, named after it.
TEST_F(MainFormTest, EveryControlCarriesItsRowsName)
{
    for (const ControlRow& row : kControlRows) {
        SCOPED_TRACE(row.name.data());
        // Two lookups must meet in one widget: by object name through the window's children, and
        // by enum value through the panel view.
        EXPECT_EQ(named(row.control), form->panelView().widget(row.control));
    }
}

TEST_F(MainFormTest, AnswerBoxesStartEmptyAndEditable)
{
    for (const Control box : {Control::ANS_AR, Control::ANS_AR_RK, Control::ANS_AR5,
                              Control::ANS_AR5_RK, Control::ANS_CR, Control::ANS_CR4}) {
        SCOPED_TRACE(controlName(box).data());
        ASSERT_NE(answer(box), nullptr);
        EXPECT_EQ(answer(box)->text(), QString());
        EXPECT_FALSE(answer(box)->isReadOnly());
    }
    // Fixed lists take picks only; the two tolerance lists of the 4-band
    // panel show an edit field.
    EXPECT_TRUE(list(Control::AR_RANK1)->isEditable());
    // Editable here means that the list has an edit field; that this field still takes no text is
    // tested further down.
    EXPECT_TRUE(list(Control::AR_RANK2)->isEditable());
    EXPECT_FALSE(list(Control::AR5_RANK2)->isEditable());
    EXPECT_FALSE(list(Control::AR_OM_0)->isEditable());
    EXPECT_FALSE(list(Control::CR4_OM_3)->isEditable());
}

TEST_F(MainFormTest, WindowIsNamedAndCaptioned)
{
    EXPECT_EQ(form->objectName(), u"MAIN_F"_s);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(identity::kTitle));
}

// --- keyboard order --------------------------------------------------------

// The rows are in keyboard order: Tab walks them from the first and comes
// round to it again, Shift+Tab walks them back.
TEST_F(MainFormTest, FocusStartsInTheFirstBandAndTabWalksTheRows)
{
    // QApplication::focusWidget() is null while no window of the application is active, so the key
    // presses below depend on this call.
    showActive();
    QStringList rows;
    for (const ControlRow& row : kControlRows)
        rows << toQString(row.name);
    EXPECT_EQ(focusName(), rows.front());
    // With rows A, B, C this gives B, C, A: one Tab for each row, the last one closing the circle.
    const QStringList expected = rows.mid(1) << rows.front();
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        pressOnFocus(Qt::Key_Tab);
        walked << focusName();
    }
    EXPECT_EQ(walked, expected);

    // The walk above ended on the first row, so the first step back must wrap round to the last
    // one.
    QStringList back;
    for (int i = 0; i < 3; ++i) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier; Key_Tab with
        // Shift would be a different event.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusName();
    }
    const QStringList lastThree = rows.mid(rows.size() - 3);
    EXPECT_EQ(back, (QStringList{lastThree[2], lastThree[1], lastThree[0]}));
}

TEST_F(MainFormTest, EnterAndEscapePressNoButton)
{
    showActive();
    // All bands chosen, so any press of a calculate button would answer.
    for (int i = 0; i < 3; ++i) {
        // From no choice, two Downs go to index 0 and then 1, so all three bands end on a real
        // pick.
        list(controlAt(Control::AR_OM_0, i))->setFocus();
        pressOnFocus(Qt::Key_Down, 2);
    }
    for (const Control control :
         {Control::AR_OM_2, Control::AR_SUM, Control::AC_SUM, Control::ANS_AR}) {
        SCOPED_TRACE(controlName(control).data());
        // The focus rests in turn on a list, on both calculate buttons and on an answer box, since
        // Enter on a focused button is handled apart from Enter elsewhere.
        named(control)->setFocus();
        pressOnFocus(Qt::Key_Return);
        pressOnFocus(Qt::Key_Enter);
        pressOnFocus(Qt::Key_Escape);
        EXPECT_EQ(answer(Control::ANS_AR)->text(), QString());
    }
    for (auto* button : form->findChildren<QPushButton*>()) {
        // In a Qt dialog an autoDefault button is pressed by Enter when it has the focus, and the
        // default button by Enter from other widgets; both flags must be off.
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(messages.empty());
    // Escape closes a Qt dialog by default, so the window must still be there after the presses
    // above.
    EXPECT_TRUE(form->isVisible());
}

// --- picks by keyboard and mouse --------------------------------------------

TEST_F(MainFormTest, ArrowKeyPickReachesThePanelAndClearsTheStaleAnswer)
{
    struct Row
    {
        Control list;
        Control answer;
    };
    const Row rows[] = {
        {Control::AR_OM_1, Control::ANS_AR},
        {Control::AR5_OM_3, Control::ANS_AR5},
        {Control::CR_OM_2, Control::ANS_CR},
        {Control::CR4_OM_0, Control::ANS_CR4},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.list).data());
        // The marker is set from code, so that its disappearance can come only from the pick that
        // follows.
        answer(row.answer)->setText(u"stale"_s);
        list(row.list)->setFocus();
        // The first item matches what a panel stores before any pick.
        pressOnFocus(Qt::Key_Down);
        // Index 0 counts as no change and leaves the marker; the step from 0 to 1 is a change and
        // must empty the box.
        EXPECT_EQ(list(row.list)->currentIndex(), 0);
        EXPECT_EQ(answer(row.answer)->text(), u"stale"_s);
        pressOnFocus(Qt::Key_Down);
        EXPECT_EQ(list(row.list)->currentIndex(), 1);
        EXPECT_EQ(answer(row.answer)->text(), QString());
    }
    // The list's number picks the slot, and the panels store the second item differently: the band
    // panels as the number 1.0, the three-character chip as the index 1, the four-character chip
    // as the text "1".
    EXPECT_EQ(form->fourBandPanel().AR_VAL()[1], 1.0);
    EXPECT_EQ(form->fiveBandPanel().AR5_VAL()[3], 1.0);
    EXPECT_EQ(form->threeCharChipPanel().CR_IDX()[2], 1);
    EXPECT_EQ(form->fourCharChipPanel().CR4_STR()[0], "1");
}

TEST_F(MainFormTest, ToleranceKeyboardPicksShowTheirCodeAtOnce)
{
    struct Row
    {
        Control list;
        int downs;
        Control box;
        QString code;
    };
    // The order matters: AR_RANK1 comes after AR_RANK2, writes to the same box and empties the
    // other list, which the checks after the loop rely on. The counts start from no choice, so
    // three Downs reach index 2.
    const Row rows[] = {
        {Control::AR_RANK2, 1, Control::ANS_AR_RK, u"J±５％"_s},
        {Control::AR_RANK1, 2, Control::ANS_AR_RK, u"MS"_s},
        {Control::AR5_RANK2, 3, Control::ANS_AR5_RK, u"M±20％"_s},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.list).data());
        list(row.list)->setFocus();
        pressOnFocus(Qt::Key_Down, row.downs);
        EXPECT_EQ(answer(row.box)->text(), row.code);
    }
    // The rank pick emptied the single-colour list of the 4-band panel.
    EXPECT_EQ(list(Control::AR_RANK2)->currentIndex(), -1);
    EXPECT_EQ(list(Control::AR_RANK2)->currentText(), QString());
}

TEST_F(MainFormTest, MousePickInTheOpenListReachesThePanel)
{
    struct Row
    {
        Control list;
        int item;
        std::function<void(const MainForm&)> check;
    };
    // Indexes count from 0: item 4 of a digit list stores 4.0, and item 10 of the chip list, the
    // one after the ten digits, stores a decimal point.
    const Row rows[] = {
        {Control::AR_OM_0, 4,
         [](const MainForm& f) { EXPECT_EQ(f.fourBandPanel().AR_VAL()[0], 4.0); }},
        {Control::AR_RANK1, 14,
         [this](const MainForm&) { EXPECT_EQ(answer(Control::ANS_AR_RK)->text(), u"J"_s); }},
        {Control::AR5_OM_2, 9,
         [](const MainForm& f) { EXPECT_EQ(f.fiveBandPanel().AR5_VAL()[2], 9.0); }},
        {Control::CR4_OM_1, 10,
         [](const MainForm& f) { EXPECT_EQ(f.fourCharChipPanel().CR4_STR()[1], "."); }},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.list).data());
        QComboBox* box = list(row.list);
        // QComboBox emits activated when the user chooses an item, not when code sets the index,
        // so one signal proves that the click itself made the pick.
        QSignalSpy picks(box, &QComboBox::activated);
        box->showPopup();
        QAbstractItemView* popup = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
        // The popup ignores a release that comes too soon after it opened.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex index = popup->model()->index(row.item, 0);
        // A row far down, such as item 14, may lie outside the visible part of the popup; the
        // click needs its rectangle inside the viewport.
        popup->scrollTo(index);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
        // Fatal, because the row's check reads what the panel stored and means nothing without a
        // pick.
        ASSERT_EQ(picks.count(), 1);
        EXPECT_EQ(box->currentIndex(), row.item);
        row.check(*form);
    }
}

// --- changes from code are not picks ----------------------------------------

TEST_F(MainFormTest, SelectingFromCodeRunsNoHandler)
{
    // The marker shows both kinds of handler: one that empties an answer and one that writes a
    // tolerance code over it.
    for (const Control box : {Control::ANS_AR, Control::ANS_AR_RK, Control::ANS_AR5,
                              Control::ANS_AR5_RK, Control::ANS_CR, Control::ANS_CR4})
        answer(box)->setText(u"kept"_s);
    for (int i = 0; i < kControlCount; ++i) {
        // list() gives null for a control that is no list, which lets the loop run over all enum
        // values from 0 to kControlCount - 1.
        if (QComboBox* box = list(static_cast<Control>(i)))
            box->setCurrentIndex(5);
    }
    for (const Control box : {Control::ANS_AR, Control::ANS_AR_RK, Control::ANS_AR5,
                              Control::ANS_AR5_RK, Control::ANS_CR, Control::ANS_CR4})
        EXPECT_EQ(answer(box)->text(), u"kept"_s) << controlName(box);
    // Index 5 differs from the starting state, so a handler that ran would have left something
    // other than zeros here and in the panels below.
    EXPECT_EQ(form->fourBandPanel().AR_VAL(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(form->fiveBandPanel().AR5_VAL(), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(form->threeCharChipPanel().CR_IDX(), (std::array<std::int16_t, 3>{0, 0, 0}));
    // The empty braces make an array of four empty strings, the state before any pick.
    EXPECT_EQ(form->fourCharChipPanel().CR4_STR(), (std::array<std::string, 4>{}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, EmptyingATypeableListSelectsNothingAndRunsNoHandler)
{
    showActive();
    list(Control::AR_RANK1)->setFocus();
    // Four Downs from no choice end on index 3.
    pressOnFocus(Qt::Key_Down, 4); // 金、黒
    ASSERT_EQ(answer(Control::ANS_AR_RK)->text(), u"JC"_s);
    list(Control::AR_RANK2)->setFocus();
    pressOnFocus(Qt::Key_Down, 2); // 銀
    EXPECT_EQ(answer(Control::ANS_AR_RK)->text(), u"K±10％"_s);
    // The pick emptied AR_RANK1 without running its handler, which would have
    // emptied AR_RANK2 in turn.
    EXPECT_EQ(list(Control::AR_RANK1)->currentIndex(), -1);
    EXPECT_EQ(list(Control::AR_RANK1)->currentText(), QString());
    EXPECT_EQ(list(Control::AR_RANK2)->currentText(), u"銀"_s);

    // The spy is connected after the pick, so it counts nothing but signals from the clearing
    // below.
    QSignalSpy changes(list(Control::AR_RANK2), &QComboBox::currentIndexChanged);
    form->panelView().clearEditText(Control::AR_RANK2);
    EXPECT_EQ(list(Control::AR_RANK2)->currentIndex(), -1);
    EXPECT_EQ(form->panelView().editText(Control::AR_RANK2), "");
    // The index went from 1 to -1, yet no currentIndexChanged signal may come out.
    EXPECT_EQ(changes.count(), 0);
    // Emptying the list leaves the code in the answer box; taking that away is not part of
    // clearEditText.
    EXPECT_EQ(answer(Control::ANS_AR_RK)->text(), u"K±10％"_s);
}

// --- the typeable lists take no text ------------------------------------------

TEST_F(MainFormTest, TypeableListsRefuseTypingPastingDroppingAndInputMethods)
{
    struct Attempt
    {
        const char* name;
        std::function<void(QComboBox*)> act;
    };
    // The entries run in this order on the same list, and no state is restored between them, so
    // text let in by one would also show in the checks after the next.
    const Attempt attempts[] = {
        {"typing", [](QComboBox* b) { typeText(b, u"abc金"_s); }},
        {"typing then Enter",
         [](QComboBox* b) {
             typeText(b, u"銀"_s);
             QTest::keyClick(b, Qt::Key_Return);
         }},
        {"backspace and delete",
         [](QComboBox* b) {
             // End puts the cursor behind the text for Backspace and Home puts it before the text
             // for Delete, so each key has a character to remove when an item is picked.
             QTest::keyClick(b, Qt::Key_End);
             QTest::keyClick(b, Qt::Key_Backspace);
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_Delete);
         }},
        {"Ctrl+V",
         [](QComboBox* b) {
             // Both paste entries fill the clipboard themselves, so neither depends on the other
             // having run first.
             QGuiApplication::clipboard()->setText(u"金"_s);
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QComboBox* b) {
             QGuiApplication::clipboard()->setText(u"金"_s);
             QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"input method commit",
         [](QComboBox* b) {
             // This first event carries text still being composed, which an edit field would
             // display before anything is committed.
             QInputMethodEvent compose(u"きん"_s, {});
             QApplication::sendEvent(b, &compose);
             QInputMethodEvent commit;
             commit.setCommitString(u"金"_s);
             QApplication::sendEvent(b, &commit);
             // The commit goes to the edit field directly as well, since a refusal in the combo
             // box alone would not cover events delivered to its child.
             QApplication::sendEvent(b->lineEdit(), &commit);
         }},
        {"drop",
         [](QComboBox* b) {
             QMimeData data;
             data.setText(u"金"_s);
             // The event keeps a pointer to the data and does not own it, so the data must outlive
             // the delivery.
             QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(b->lineEdit(), &drop);
         }},
    };
    showActive();
    for (const Control control : {Control::AR_RANK1, Control::AR_RANK2}) {
        QComboBox* box = list(control);
        for (const bool picked : {false, true}) {
            // Clearing first makes both passes start from index -1, so the three Downs of the
            // second pass end on index 2.
            form->panelView().clearEditText(control);
            box->setFocus();
            if (picked)
                pressOnFocus(Qt::Key_Down, 3);
            // Taken once, before all the attempts: the comparison is always with the state after
            // the set-up, not with the previous attempt.
            const QString before = box->currentText();
            const int index = box->currentIndex();
            const QString code = answer(Control::ANS_AR_RK)->text();
            for (const Attempt& attempt : attempts) {
                SCOPED_TRACE(std::string(controlName(control)) + " " + attempt.name +
                             (picked ? " after a pick" : " when empty"));
                attempt.act(box);
                EXPECT_EQ(box->currentText(), before);
                EXPECT_EQ(box->lineEdit()->text(), before);
                EXPECT_EQ(box->currentIndex(), index);
                // An editable QComboBox by default adds typed text as a new item on Enter, so the
                // item count must stay that of the table behind the list.
                EXPECT_EQ(static_cast<std::size_t>(box->count()), control == Control::AR_RANK1
                                                                      ? kRankCodes.size()
                                                                      : kToleranceColours.size());
                EXPECT_EQ(answer(Control::ANS_AR_RK)->text(), code);
            }
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, AnswerBoxesTakeTheUsersTyping)
{
    showActive();
    answer(Control::ANS_CR)->setFocus();
    // The keys go straight to the answer box, the counterpart to the refusals above: the ban on
    // typing covers the two tolerance lists, not the answers.
    QTest::keyClicks(answer(Control::ANS_CR), u"47"_s);
    EXPECT_EQ(answer(Control::ANS_CR)->text(), u"47"_s);
}

// --- confirmation messages ---------------------------------------------------

TEST_F(MainFormTest, RefusedCalculationShowsTheConfirmationAndFocusesTheMissingList)
{
    struct Row
    {
        Control button;
        QString text;
        Control focus;
    };
    // Nothing is picked in this test, so the missing list is the first one of the panel. AR_SUM
    // and AC_SUM read the same bands and therefore lead to the same list.
    const Row rows[] = {
        {Control::AR_SUM, u"選択していない色帯があります"_s, Control::AR_OM_0},
        {Control::AC_SUM, u"選択していない色帯があります"_s, Control::AR_OM_0},
        {Control::AR5_SUM, u"選択していない色帯があります"_s, Control::AR5_OM_0},
        {Control::CR_SUM, u"選択していない桁があります"_s, Control::CR_OM_0},
        {Control::CR4_SUM, u"選択していない桁があります"_s, Control::CR4_OM_0},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.button).data());
        // The recorded messages add up over the loop; without this the count of one would hold for
        // the first row alone.
        messages.clear();
        auto* button = named<QPushButton>(row.button);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, row.text);
        EXPECT_EQ(messages[0].title, u"確認"_s);
        // The button had the focus for the press, so finding it on the list proves that the
        // refusal moved it.
        EXPECT_EQ(focusName(), nameOf(row.focus));
    }
}

TEST_F(MainFormTest, TheRealMessageBoxIsAnInformationBoxModalToTheWindow)
{
    showActive();
    // An empty function takes the recorder away, and the window then opens its real message box.
    form->setMessageSink({});
    QString title, text, okText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    bool modal = false;
    bool seen = false;
    int polls = 0;
    // The modal box runs its own event loop inside click(), which does not return until the box
    // closes. The timer fires within that loop and is what reads and closes the box.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modalWidget = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modalWidget);
        if (!box) {
            // At 20 ms a poll, 250 polls give the box about five seconds to appear.
            if (++polls > 250) {
                poll.stop(); // no box: the assertions below fail
                // Some other modal window would hold click() for good, so it is closed to let the
                // test go on to its failure.
                if (modalWidget)
                    modalWidget->close();
            }
            return;
        }
        poll.stop();
        // All values are copied out before the box is closed, as it may be gone by the time the
        // assertions run.
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        okText = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->text() : QString();
        parent = box->parentWidget();
        modal = box->isModal();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    });
    // The timer must run before the click, since the code after the click waits for the box to
    // close.
    poll.start();
    named<QPushButton>(Control::CR_SUM)->click();
    // Needed when click() returns without any box having opened: the timer would otherwise still
    // be running.
    poll.stop();
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, u"確認"_s);
    EXPECT_EQ(text, u"選択していない桁があります"_s);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The expected text is looked up in the same translation context as Qt's standard buttons, so
    // the check follows the language that is loaded.
    EXPECT_EQ(okText, QCoreApplication::translate("QPlatformTheme", "OK"));
    EXPECT_EQ(parent, form.get());
    EXPECT_TRUE(modal);
    // The focus waits in the window for it to be active again.
    ASSERT_NE(form->focusWidget(), nullptr);
    // The window's own focusWidget() remembers the child that will get the keyboard, while
    // QApplication::focusWidget() needs an active window.
    EXPECT_EQ(form->focusWidget()->objectName(), nameOf(Control::CR_OM_0));
}

// Qt's own texts, such as the answer boxes' context menu, come from Qt's
// Japanese translations, which the Windows build carries inside the program.
TEST_F(MainFormTest, QtsOwnTextsInTheAnswerBoxesAreJapanese)
{
    // createStandardContextMenu() hands the menu to the caller, who must delete it.
    const std::unique_ptr<QMenu> menu(answer(Control::ANS_AR)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    // Menu texts can carry a mnemonic and a shortcut besides the word, so the test searches the
    // joined texts instead of comparing them whole.
    const QString all = texts.join(u'|');
    EXPECT_TRUE(all.contains(u"コピー"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"貼り付け"_s)) << all.toStdString();
}

// The application's font is the window's; the message boxes and the hints
// still show the system's.
TEST_F(MainFormTest, MessagesAndHintsShowTheSystemFont)
{
    showActive();
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A part that took the application's font instead of the system's must
    // show. Where the two are one font (a Japanese Wine prefix whose system
    // font stands for the same face as the window's, at the same size), the
    // application's font is made larger for the test.
    const QFont application = QGuiApplication::font();
    // The font belongs to the whole application, so it must be put back even when an assertion
    // leaves the test early; the guard holds its own copy.
    const auto restore = qScopeGuard([application] { QGuiApplication::setFont(application); });
    if (QGuiApplication::font().toString() == system.toString()) {
        QFont larger = application;
        larger.setPointSizeF(application.pointSizeF() + 3);
        QGuiApplication::setFont(larger);
    }
    ASSERT_NE(system.toString(), QGuiApplication::font().toString());
    QMessageBox box(QMessageBox::Information, u"確認"_s, u"選択していない桁があります"_s,
                    QMessageBox::Ok, form.get());
    // Qt settles a class's font when the box is polished, before it shows.
    box.ensurePolished();
    const QList<QWidget*> parts = box.findChildren<QWidget*>();
    // Without child widgets the loop below would pass having compared nothing.
    ASSERT_FALSE(parts.isEmpty());
    for (const QWidget* part : parts)
        EXPECT_EQ(part->font().toString(), system.toString()) << part->metaObject()->className();
    QToolTip::showText(form->mapToGlobal(QPoint(40, 40)), u"ヒント"_s, form.get());
    QWidget* tip = nullptr;
    // QTipLabel is a private class of Qt, so the tooltip window can be recognised only by its
    // class name.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->font(), system);
    QToolTip::hideText();
}

// --- menu ---------------------------------------------------------------------

TEST_F(MainFormTest, MenuBarHoldsExitAndVersionWithoutSubItems)
{
    const QList<QAction*> actions = form->menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->objectName(), u"END"_s);
    EXPECT_EQ(actions[0]->text(), u"終了"_s);
    EXPECT_EQ(actions[1]->objectName(), u"VER_CHK"_s);
    EXPECT_EQ(actions[1]->text(), u"バージョン"_s);
    // An action without a menu acts at once when it is chosen, which is how the next test triggers
    // both.
    for (QAction* action : actions)
        EXPECT_EQ(action->menu(), nullptr);
}

TEST_F(MainFormTest, VersionOpensOneVersionWindowAndExitCloses)
{
    showActive();
    // topLevelWidgets() also lists hidden windows, hence the test for visibility.
    const auto versionWindows = [] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"VER_F"_s && w->isVisible())
                found.append(w);
        return found;
    };
    ASSERT_TRUE(versionWindows().isEmpty());
    named<QAction>("VER_CHK")->trigger();
    // The second trigger must find the window already open and not add another.
    named<QAction>("VER_CHK")->trigger();
    const QList<QWidget*> opened = versionWindows();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(form->isVisible());
    named<QAction>("END")->trigger();
    EXPECT_FALSE(form->isVisible());
    // Exit closes the main window only; the version window stays until closed.
    EXPECT_TRUE(opened.front()->isVisible());
    opened.front()->close();
    // No event loop runs here, so a deletion that the close may have posted is carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(versionWindows().isEmpty());
}

// --- one marking per panel, keyboard only ----------------------------------------

TEST_F(MainFormTest, FourBandPanelByKeyboardAlone)
{
    showActive();
    // brown black orange: Tab from list to list, arrows to pick, Space to press
    pressOnFocus(Qt::Key_Down, 2);
    pressOnFocus(Qt::Key_Tab);
    pressOnFocus(Qt::Key_Down, 1);
    pressOnFocus(Qt::Key_Tab);
    pressOnFocus(Qt::Key_Down, 4);
    // Three Tabs from the third band pass the two tolerance lists, left empty, and land on the
    // button.
    pressOnFocus(Qt::Key_Tab, 3);
    ASSERT_EQ(focusName(), nameOf(Control::AR_SUM));
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), u"10KΩ"_s);
    pressOnFocus(Qt::Key_Tab);
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), u"10ｎＦ"_s);

    // red red brown as a capacitor
    list(Control::AR_OM_0)->setFocus();
    // The lists keep their picks, so the keys count from there: 1 goes down to 2, 0 down to 2, and
    // 3 up to 1. That is 22 × 10¹, or 220ｐＦ.
    pressOnFocus(Qt::Key_Down, 1);
    pressOnFocus(Qt::Key_Tab);
    pressOnFocus(Qt::Key_Down, 2);
    pressOnFocus(Qt::Key_Tab);
    pressOnFocus(Qt::Key_Up, 2);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), QString());
    // One Tab more than before, since AC_SUM comes right after AR_SUM.
    pressOnFocus(Qt::Key_Tab, 4);
    ASSERT_EQ(focusName(), nameOf(Control::AC_SUM));
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_AR)->text(), u"220ｐＦ"_s);
    // No message came although no tolerance was picked, so a calculation does not need one.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, FiveBandPanelByKeyboardAlone)
{
    showActive();
    list(Control::AR5_OM_0)->setFocus();
    // yellow violet black brown, brown tolerance
    for (const int downs : {5, 8, 1, 2}) {
        pressOnFocus(Qt::Key_Down, downs);
        pressOnFocus(Qt::Key_Tab);
    }
    pressOnFocus(Qt::Key_Down, 4);
    // The tolerance code appears with the pick, before the calculate button is pressed.
    EXPECT_EQ(answer(Control::ANS_AR5_RK)->text(), u"F±１％"_s);
    pressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(focusName(), nameOf(Control::AR5_SUM));
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_AR5)->text(), u"4.7KΩ"_s);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, ThreeCharChipPanelByKeyboardAlone)
{
    showActive();
    list(Control::CR_OM_0)->setFocus();
    // 4 R 7
    for (const int downs : {5, 11, 8}) {
        pressOnFocus(Qt::Key_Down, downs);
        pressOnFocus(Qt::Key_Tab);
    }
    ASSERT_EQ(focusName(), nameOf(Control::CR_SUM));
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_CR)->text(), u"4.7Ω"_s);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, FourCharChipPanelByKeyboardAlone)
{
    showActive();
    list(Control::CR4_OM_0)->setFocus();
    // 4 7 R 5, then the first position changed to 1 and the code 1 7 R 5
    for (const int downs : {5, 8, 11, 6}) {
        pressOnFocus(Qt::Key_Down, downs);
        pressOnFocus(Qt::Key_Tab);
    }
    ASSERT_EQ(focusName(), nameOf(Control::CR4_SUM));
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_CR4)->text(), u"47.5Ω"_s);

    list(Control::CR4_OM_0)->setFocus();
    // Three Ups take the first position from 4 to 1, and the old answer goes at once, before any
    // new calculation.
    pressOnFocus(Qt::Key_Up, 3);
    EXPECT_EQ(answer(Control::ANS_CR4)->text(), QString());
    // Tab passes through the other three positions without changing them, so the new code differs
    // from the old in its first digit alone.
    pressOnFocus(Qt::Key_Tab, 4);
    pressOnFocus(Qt::Key_Space);
    EXPECT_EQ(answer(Control::ANS_CR4)->text(), u"17.5Ω"_s);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace pelquin::ui::test
