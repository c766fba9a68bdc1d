// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows window kind on real windows of this process: the owner, styles
// and stacking a window reports after makeUnlistedDialog, and that the hidden
// owner is back in place when the window becomes visible even if the owner
// was reset just before, as Qt does whenever it shows a window.
#include "window_kind.h"
#include "z_order_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace pelquin::platform {
namespace {

using test::zPlace;

constexpr wchar_t kTestClass[] = L"PelquinWindowKindTest";

// Notes the owner at the moment the window has become visible, which is when
// the shell decides whether it gets a task bar button.
LRESULT CALLBACK recordOwnerWhenShown(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW))
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(GetWindow(window, GW_OWNER)));
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND ownerWhenShown(HWND window)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND owner(HWND window)
{
    return GetWindow(window, GW_OWNER);
}

LONG_PTR style(HWND window)
{
    return GetWindowLongPtrW(window, GWL_STYLE);
}

LONG_PTR exStyle(HWND window)
{
    return GetWindowLongPtrW(window, GWL_EXSTYLE);
}

class WindowKindTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = recordOwnerWhenShown;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kTestClass;
        RegisterClassExW(&windowClass);
    }

    void TearDown() override
    {
        for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
            if (IsWindow(*it))
                DestroyWindow(*it);
    }

    HWND makeWindow(DWORD windowStyle, DWORD windowExStyle = 0, HWND parent = nullptr)
    {
        const HWND window = CreateWindowExW(windowExStyle, kTestClass, L"Pelquin window kind test",
                                            windowStyle, 100, 100, 300, 200, parent, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
        EXPECT_NE(window, nullptr) << "CreateWindowExW failed: " << GetLastError();
        m_windows.push_back(window);
        return window;
    }

    // An ordinary unowned window, as the main window is.
    HWND makeMainWindow()
    {
        const HWND main = makeWindow(WS_OVERLAPPEDWINDOW);
        ShowWindow(main, SW_SHOWNORMAL);
        return main;
    }

    std::vector<HWND> m_windows;
};

struct StartCase
{
    const char* name;
    DWORD style;
    DWORD exStyle;
};

TEST_F(WindowKindTest, GivesATopLevelWindowAHiddenOwnerAndAFixedDialogFrame)
{
    const HWND main = makeMainWindow();
    const StartCase cases[] = {
        {"an overlapped window marked for the task bar", WS_OVERLAPPEDWINDOW, WS_EX_APPWINDOW},
        {"a tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW},
        {"Qt's window for the version window's flags",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
         WS_EX_DLGMODALFRAME},
    };
    HWND firstOwner = nullptr;
    for (const StartCase& c : cases) {
        const HWND window = makeWindow(c.style, c.exStyle);
        ASSERT_NE(window, nullptr) << c.name;
        ASSERT_TRUE(makeUnlistedDialog(reinterpret_cast<NativeWindow>(window))) << c.name;

        const HWND hidden = owner(window);
        ASSERT_NE(hidden, nullptr) << c.name;
        EXPECT_NE(hidden, main) << c.name;
        EXPECT_NE(hidden, window) << c.name;
        EXPECT_FALSE(IsWindowVisible(hidden)) << c.name;
        EXPECT_EQ(GetAncestor(hidden, GA_PARENT), GetDesktopWindow()) << c.name;
        EXPECT_EQ(owner(hidden), nullptr) << c.name;
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(hidden, nullptr)) << c.name;
        // One owner for the whole program.
        if (!firstOwner)
            firstOwner = hidden;
        EXPECT_EQ(hidden, firstOwner) << c.name;

        EXPECT_EQ(style(window) & WS_CAPTION, WS_CAPTION) << c.name;
        EXPECT_TRUE(style(window) & WS_SYSMENU) << c.name;
        EXPECT_FALSE(style(window) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) << c.name;
        EXPECT_FALSE(style(window) & WS_CHILD) << c.name;
        EXPECT_EQ(style(window) & WS_CLIPCHILDREN, c.style & WS_CLIPCHILDREN)
            << c.name << ": a style that has nothing to do with the frame changed";
        EXPECT_FALSE(exStyle(window) & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW)) << c.name;
        EXPECT_TRUE(exStyle(window) & WS_EX_DLGMODALFRAME) << c.name;

        EXPECT_EQ(owner(main), nullptr) << c.name << ": the main window got an owner";
        EXPECT_FALSE(exStyle(main) & WS_EX_TOOLWINDOW) << c.name;
    }
}

struct ShowCase
{
    const char* name;
    void (*show)(HWND);
};

TEST_F(WindowKindTest, TheOwnerIsBackWhenTheWindowBecomesVisible)
{
    const ShowCase cases[] = {
        {"ShowWindow", [](HWND w) { ShowWindow(w, SW_SHOWNORMAL); }},
        {"ShowWindow without activating", [](HWND w) { ShowWindow(w, SW_SHOWNOACTIVATE); }},
        {"SetWindowPos",
         [](HWND w) {
             SetWindowPos(w, nullptr, 0, 0, 0, 0,
                          SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
         }},
    };
    for (const ShowCase& c : cases) {
        const HWND window = makeWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
        ASSERT_TRUE(makeUnlistedDialog(reinterpret_cast<NativeWindow>(window))) << c.name;
        const HWND hidden = owner(window);
        ASSERT_NE(hidden, nullptr) << c.name;

        for (const char* round : {"first show", "shown again after hiding"}) {
            // What Qt does for a window without a transient parent just before
            // it shows it.
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            c.show(window);
            EXPECT_TRUE(IsWindowVisible(window)) << c.name << ", " << round;
            EXPECT_EQ(ownerWhenShown(window), hidden) << c.name << ", " << round;
            EXPECT_EQ(owner(window), hidden) << c.name << ", " << round;
            ShowWindow(window, SW_HIDE);
        }
    }
}

TEST_F(WindowKindTest, TheMainWindowMayCoverIt)
{
    const HWND main = makeMainWindow();
    const HWND window = makeWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
    ASSERT_TRUE(makeUnlistedDialog(reinterpret_cast<NativeWindow>(window)));
    ShowWindow(window, SW_SHOWNORMAL);
    ASSERT_GE(zPlace(window), 0);
    EXPECT_LT(zPlace(window), zPlace(main)) << "the window shown last is not in front";

    // Windows keeps an owned window above its owner, whatever is asked.
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_LT(zPlace(main), zPlace(window)) << "the main window cannot come in front";
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(WindowKindTest, RefusesWhatIsNoTopLevelWindow)
{
    EXPECT_FALSE(makeUnlistedDialog(0));

    const HWND main = makeMainWindow();
    const HWND child = makeWindow(WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, 0, main);
    ASSERT_NE(child, nullptr);
    const LONG_PTR childStyle = style(child);
    EXPECT_FALSE(makeUnlistedDialog(reinterpret_cast<NativeWindow>(child)));
    EXPECT_EQ(style(child), childStyle);
    EXPECT_EQ(GetParent(child), main);

    const HWND gone = makeWindow(WS_OVERLAPPEDWINDOW);
    DestroyWindow(gone);
    EXPECT_FALSE(makeUnlistedDialog(reinterpret_cast<NativeWindow>(gone)));
}

} // namespace
} // namespace pelquin::platform
