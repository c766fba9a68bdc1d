// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the program builds it: what the first frame does not
// show is fitted just after it, and before any input or popup.
#include "main_form.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pelquin::ui::test {
namespace {

// Everything the fitting decides about a list or an answer box, as text, so
// that a difference names the control and what differs.
std::string fitted(MainForm& form)
{
    std::string out;
    const WidgetPanelView& view = form.panelView();
    for (int i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        out += controlName(control);
        if (const QComboBox* list = view.list(control)) {
            int icons = 0;
            for (int item = 0; item < list->count(); ++item)
                icons += list->itemIcon(item).isNull() ? 0 : 1;
            out += " font " + list->font().toString().toStdString() + " icon size " +
                   std::to_string(list->iconSize().width()) + "x" +
                   std::to_string(list->iconSize().height()) + " side " +
                   list->property("pelquinIconSide").toString().toStdString() + " icons " +
                   std::to_string(icons) + " delegate " +
                   list->itemDelegate()->metaObject()->className() + " open list width " +
                   std::to_string(list->view()->minimumWidth());
        } else if (const QLineEdit* box = view.answer(control)) {
            out += " font " + box->font().toString().toStdString();
        }
        out += '\n';
    }
    return out;
}

TEST(MainFormLoading, AfterTheFirstFrameEveryControlIsFittedAsWhenBuiltAtOnce)
{
    MainForm whole;
    MainForm visibleFirst(nullptr, MainForm::Loading::VisibleFirst);
    ASSERT_TRUE(whole.loadingFinished());
    // Something is left for later: the lists differ until then.
    EXPECT_FALSE(visibleFirst.loadingFinished());
    EXPECT_NE(fitted(visibleFirst), fitted(whole));

    visibleFirst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visibleFirst));
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleFirst.loadingFinished(); }));
    EXPECT_EQ(fitted(visibleFirst), fitted(whole));
}

TEST(MainFormLoading, FittingAfterTheFirstFrameChangesNoPixel)
{
    MainForm form(nullptr, MainForm::Loading::VisibleFirst);
    form.show();
    // No event is handled in between, so nothing else changes either.
    const QImage first = form.grab().toImage();
    ASSERT_FALSE(form.loadingFinished());
    form.finishLoading();
    const QImage finished = form.grab().toImage();
    EXPECT_EQ(first.size(), finished.size());
    EXPECT_TRUE(first == finished);
}

// Takes what the fitting decided at the moment an event reaches the list
// itself, after the application's filters.
class FittedWhenDelivered : public QObject
{
public:
    FittedWhenDelivered(MainForm& form, QWidget* target, QEvent::Type type)
        : m_form(form), m_target(target), m_type(type)
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == m_type && m_fitted.empty())
            m_fitted = fitted(m_form);
        return false;
    }
    const std::string& fittedThen() const { return m_fitted; }

private:
    MainForm& m_form;
    QWidget* m_target;
    QEvent::Type m_type;
    std::string m_fitted;
};

TEST(MainFormLoading, InputOrAPopupBeforeTheFirstFrameFindsTheWindowFitted)
{
    MainForm whole;
    const std::string wholeFitted = fitted(whole);
    struct Case
    {
        const char* name;
        QEvent::Type delivered;
        std::function<void(QWidget* list)> act;
    };
    const Case cases[] = {
        {"key", QEvent::KeyPress, [](QWidget* list) { QTest::keyClick(list, Qt::Key_Down); }},
        {"mouse", QEvent::MouseButtonPress,
         [](QWidget* list) { QTest::mouseClick(list, Qt::LeftButton); }},
        {"wheel", QEvent::Wheel,
         [](QWidget* list) {
             QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(),
                               QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(list, &wheel);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainForm form(nullptr, MainForm::Loading::VisibleFirst);
        QWidget* list = form.panelView().list(Control::AR5_OM_2);
        ASSERT_NE(fitted(form), wholeFitted);
        FittedWhenDelivered seen(form, list, c.delivered);
        c.act(list);
        EXPECT_EQ(seen.fittedThen(), wholeFitted);
        QComboBox* box = form.panelView().list(Control::AR5_OM_2);
        if (box->view()->isVisible())
            box->hidePopup();
    }

    // Another window showing first (an open list, a message box).
    MainForm form(nullptr, MainForm::Loading::VisibleFirst);
    ASSERT_NE(fitted(form), wholeFitted);
    QWidget other;
    other.show();
    EXPECT_EQ(fitted(form), wholeFitted);
}

} // namespace
} // namespace pelquin::ui::test
