// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VER_F's kind as Windows reports it once Qt has made and shown the window:
// the owner, the styles and the stacking of the real windows.
//
// Skipped away from Qt's windows platform (the offscreen runs);
// PELQUIN_REQUIRE_WINDOWS_PLATFORM=1 makes that a failure.
#include "main_form.h"
#include "version_form.h"
#include "window_helpers.h"
#include "z_order_win.h"

#include <QGuiApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <windows.h>

namespace pelquin::test {
namespace {

HWND hwnd(const QWidget* window)
{
    return reinterpret_cast<HWND>(window->winId());
}

class VersionWindowOnWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("windows")) {
            const char* required = std::getenv("PELQUIN_REQUIRE_WINDOWS_PLATFORM");
            if (required && std::strcmp(required, "1") == 0)
                FAIL() << "not on the windows platform but on "
                       << QGuiApplication::platformName().toStdString();
            GTEST_SKIP() << "needs Qt's windows platform";
        }
        m_main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
        ui::showVersionForm();
        const QList<QWidget*> forms = versionForms();
        ASSERT_EQ(forms.size(), 1);
        m_form = forms.front();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
    }
    void TearDown() override { closeEveryWindow(); }

    ui::MainForm m_main;
    QPointer<QWidget> m_form;
};

TEST_F(VersionWindowOnWindows, IsOwnedByAHiddenWindowAndHasADialogFrame)
{
    const HWND form = hwnd(m_form);
    const HWND owner = GetWindow(form, GW_OWNER);
    ASSERT_NE(owner, nullptr) << "an unowned window gets a task bar button";
    EXPECT_NE(owner, hwnd(&m_main));
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(GetWindow(hwnd(&m_main), GW_OWNER), nullptr);

    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(form, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_FALSE(exStyle & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW));

    // Qt's own idea of the frame still fits the window it drew.
    RECT client{};
    GetClientRect(form, &client);
    const QSize device = m_form->size() * m_form->devicePixelRatio();
    EXPECT_EQ(client.right - client.left, device.width());
    EXPECT_EQ(client.bottom - client.top, device.height());
}

TEST_F(VersionWindowOnWindows, TheMainWindowMayCoverIt)
{
    ASSERT_TRUE(showActive(m_form));
    EXPECT_LT(zPlace(hwnd(m_form)), zPlace(hwnd(&m_main)));
    m_main.raise();
    ASSERT_TRUE(showActive(&m_main));
    EXPECT_LT(zPlace(hwnd(&m_main)), zPlace(hwnd(m_form))) << "VER_F is kept above the main window";
    EXPECT_TRUE(m_form->isVisible());
}

} // namespace
} // namespace pelquin::test
