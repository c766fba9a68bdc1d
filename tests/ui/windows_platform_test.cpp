// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on Qt's windows platform: Qt's Windows style, and the
// per-monitor DPI awareness Qt 6 gives the process (no manifest overrides it).
#include <QApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStyle>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(WindowsPlatform, WindowsStyleAndPerMonitorDpiAwareness)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        GTEST_SKIP() << "on Qt's " << QGuiApplication::platformName().toStdString() << " platform";
    // The program's own style sits over the one Qt picks for the platform.
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    EXPECT_EQ(style->name(), QLatin1String("windowsvista"));
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

} // namespace
