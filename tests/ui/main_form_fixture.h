// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A main window with a recording message sink, shown and active so that
// keyboard focus behaves as on the desktop.
#pragma once

#include "main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Failures show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace pelquin::ui::test {

struct Message
{
    QString text;
    QString title;
};

class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<MainForm>();
        form->setMessageSink([this](const QString& text, const QString& title) {
            messages.push_back({text, title});
        });
    }

    void TearDown() override { form.reset(); }

    void showActive()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QComboBox* list(Control control) const { return form->panelView().list(control); }
    QLineEdit* answer(Control control) const { return form->panelView().answer(control); }
    template <typename T = QWidget> T* named(const QString& name) const
    {
        return form->findChild<T*>(name);
    }

    // Keys go where the user's keys go: to the widget with the focus.
    static void pressOnFocus(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, key);
        }
    }

    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    std::unique_ptr<MainForm> form;
    std::vector<Message> messages;
};

} // namespace pelquin::ui::test
