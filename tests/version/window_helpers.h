// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers shared by the version window tests.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

namespace pelquin::test {

inline QString text16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Every open VER_F, however it was created.
inline QList<QWidget*> versionForms()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("VER_F"))
            found.append(widget);
    return found;
}

// Runs the deletions that closing a WA_DeleteOnClose window leaves queued.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves no window behind for the next test.
inline void closeEveryWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    runDeferredDeletes();
}

inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace pelquin::test
