// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A main window with a recording message sink, shown and active so that
// keyboard focus behaves as on the desktop.
#pragma once

#include "main_form.h"
#include "named_child.h"
#include "qt_text.h"

#include "controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLatin1String>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

// Failures show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace pelquin::ui::test {

// A part of the main window by its name: a control of the rows, named from its
// row, or a frame, caption or menu item by its own name.
struct WidgetName
{
    constexpr WidgetName(Control row) : text(controlName(row)), control(row) {}
    constexpr WidgetName(const char* own) : text(own) {}
    WidgetName(QLatin1String own) : text(own.data(), static_cast<std::size_t>(own.size())) {}

    std::string_view text;
    std::optional<Control> control; // set for a control of the rows
};

// The control whose row names it `name`, if any.
inline std::optional<Control> controlNamed(const QString& name)
{
    for (const ControlRow& row : kControlRows)
        if (toQString(row.name) == name)
            return row.control;
    return std::nullopt;
}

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
    // The window's part of that name; a missing one fails the test.
    template <typename T = QWidget> T* named(WidgetName name) const
    {
        return pelquin::test::namedChild<T>(form.get(), toQString(name.text));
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
    static QString nameOf(Control control) { return toQString(controlName(control)); }

    std::unique_ptr<MainForm> form;
    std::vector<Message> messages;
};

} // namespace pelquin::ui::test
