// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title bars of the program's windows as the window system draws them
// (Wine draws the frames itself, as Windows does): the Japanese of a title must
// come out as glyphs. A caption font without Japanese, and no font standing in
// for it, draws each such character as the same empty box, so two different
// characters that draw alike are boxes.
//
// Each character of a title is drawn alone in the window's own title bar (its
// text set through the Windows layer, then put back), read back from the
// window's surface and compared with the others.
#include "main_form.h"
#include "version_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// The title bar's pixels: the rows above the client area, the whole width.
std::vector<std::uint32_t> titleBar(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int width = frame.right - frame.left;
    const int height = client.y - frame.top;
    if (width <= 0 || height <= 0)
        return {};

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<std::uint32_t> pixels;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* first = static_cast<const std::uint32_t*>(bits);
        pixels.assign(first, first + static_cast<std::size_t>(width) * height);
        for (std::uint32_t& pixel : pixels)
            pixel &= 0xffffffu; // the unused byte
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(window, source);
    return pixels;
}

// The title bar with TEXT as the window's title, drawn by the window system.
std::vector<std::uint32_t> titleBarWith(HWND window, const std::wstring& text)
{
    SetWindowTextW(window, text.c_str());
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    QTest::qWait(50);
    return titleBar(window);
}

std::wstring titleOf(HWND window)
{
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(
        GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

std::string utf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

// Checks that every non-ASCII character of the window's title draws unlike every
// other one, and returns how many different ones the title has.
std::size_t expectJapaneseDrawnAsGlyphs(QWidget* widget)
{
    const auto window = reinterpret_cast<HWND>(widget->winId());
    const std::wstring title = titleOf(window);
    EXPECT_EQ(QString::fromStdWString(title), widget->windowTitle());

    const std::vector<std::uint32_t> blank = titleBarWith(window, L" ");
    std::map<std::vector<std::uint32_t>, wchar_t> drawings;
    std::wstring looked;
    for (const wchar_t character : title) {
        if (character < 0x80 || looked.find(character) != std::wstring::npos)
            continue;
        looked += character;
        const std::wstring alone(1, character);
        const std::vector<std::uint32_t> drawn = titleBarWith(window, alone);
        EXPECT_NE(drawn, blank) << utf8(alone) << " of " << utf8(title) << " draws nothing";
        const auto [place, fresh] = drawings.emplace(drawn, character);
        if (!fresh)
            ADD_FAILURE() << "in the title " << utf8(title) << ", " << utf8(alone) << " and "
                          << utf8(std::wstring(1, place->second))
                          << " draw alike: the title bar shows boxes";
    }
    // The same text twice draws the same: a difference above is the characters'.
    EXPECT_EQ(titleBarWith(window, title), titleBarWith(window, title));
    EXPECT_NE(titleBarWith(window, title), blank);
    SetWindowTextW(window, title.c_str());
    return looked.size();
}

class TitleBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("windows"))
            << "the title bars need Qt's windows platform";
        m_main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
    }

    pelquin::ui::MainForm m_main;
};

TEST_F(TitleBars, MainWindowsTitleIsDrawn)
{
    expectJapaneseDrawnAsGlyphs(&m_main);
}

TEST_F(TitleBars, VersionWindowsJapaneseTitleIsDrawnWithGlyphs)
{
    pelquin::ui::showVersionForm();
    QWidget* form = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("VER_F") && widget->isVisible())
            form = widget;
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_GE(expectJapaneseDrawnAsGlyphs(form), 2u) << "a title with Japanese to look at";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
