// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the page an installer or uninstaller window shows now: the gaps between its
// buttons and whether each text on it can be shown whole. Prints, as UTF-8 on standard
// output, one line "gaps BACK-NEXT NEXT-CANCEL" (pixels between the Back and the Next
// button and between Next and Cancel; "-" for a button that is hidden), then one line
// for every label that its rectangle cannot show, and exits 1 when there is such a label,
// 2 when no window's title contains TITLE.
//
// A label is shown whole, whatever the system's line breaking, when every line of its
// text (as its own line breaks end them) fits the label's width in the label's font and
// those lines fit its height: the text then needs no breaking of the system's. Windows,
// Wine 8 and Wine 10 break Japanese each by rules of their own, so a line that relies on
// being broken comes out differently on each (Wine 10 cut a paragraph short). Each line
// is to leave a twentieth of its width free, for fonts a little wider than the one
// measured here (the system's Japanese font on Windows, another version of it).
//
// The labels' fonts are those that NSIS gives them: the dialog's font FACE in SIZE points,
// bold for the page's heading (control 1037), and bold in 12 points for the title of a
// welcome or finish page (the label created right after the page's picture).
// Usage (under Wine): page_layout.exe TITLE FACE SIZE
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Label
{
    HWND control;
    int id;
    RECT rect; // client area
    std::wstring text;
    bool prefix; // & marks a mnemonic
};

struct Page
{
    std::wstring title;
    HWND window = nullptr;
    std::vector<Label> labels;
    std::vector<int> pictures; // control IDs of the pictures
};

std::wstring textOf(HWND control)
{
    const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

BOOL CALLBACK visitControl(HWND control, LPARAM param)
{
    auto* page = reinterpret_cast<Page*>(param);
    wchar_t name[64] = {};
    if (GetClassNameW(control, name, 64) == 0 || _wcsicmp(name, L"Static") != 0 ||
        !IsWindowVisible(control)) {
        return TRUE;
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const DWORD type = style & SS_TYPEMASK;
    const int id = GetDlgCtrlID(control);
    if (type == SS_BITMAP || type == SS_ICON) {
        page->pictures.push_back(id);
        return TRUE;
    }
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) {
        return TRUE;
    }
    Label label{control, id, {}, textOf(control), (style & SS_NOPREFIX) == 0};
    GetClientRect(control, &label.rect);
    if (!label.text.empty()) {
        page->labels.push_back(label);
    }
    return TRUE;
}

BOOL CALLBACK visitWindow(HWND window, LPARAM param)
{
    auto* page = reinterpret_cast<Page*>(param);
    if (!IsWindowVisible(window) || textOf(window).find(page->title) == std::wstring::npos) {
        return TRUE;
    }
    page->window = window;
    return FALSE;
}

// The text as drawn, in lines: without the mnemonics' &, && standing for one &.
std::vector<std::wstring> linesOf(const Label& label)
{
    std::vector<std::wstring> lines(1);
    for (std::size_t i = 0; i < label.text.size(); ++i) {
        const wchar_t c = label.text[i];
        if (c == L'\r') {
            continue;
        }
        if (c == L'\n') {
            lines.emplace_back();
        } else if (c == L'&' && label.prefix) {
            if (i + 1 < label.text.size() && label.text[i + 1] == L'&') {
                lines.back() += L'&';
                ++i;
            }
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

void print(const std::wstring& text)
{
    const int wide = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), size, nullptr, nullptr);
    utf8 += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
}

// The button's rectangle in its window's client coordinates; false when it is hidden.
bool buttonRect(HWND window, int id, RECT& rect)
{
    const HWND button = GetDlgItem(window, id);
    if (button == nullptr || !IsWindowVisible(button) || !GetWindowRect(button, &rect)) {
        return false;
    }
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

std::wstring gap(bool shown, const RECT& left, const RECT& right)
{
    return shown ? std::to_wstring(right.left - left.right) : L"-";
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        return 3;
    }
    Page page;
    page.title = argv[1];
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&page));
    if (page.window == nullptr) {
        return 2;
    }
    EnumChildWindows(page.window, visitControl, reinterpret_cast<LPARAM>(&page));

    // NSIS's buttons: Back is 3, Next 1, Cancel 2.
    RECT back{}, next{}, cancel{};
    const bool hasBack = buttonRect(page.window, 3, back);
    const bool hasNext = buttonRect(page.window, 1, next);
    const bool hasCancel = buttonRect(page.window, 2, cancel);
    print(L"gaps " + gap(hasBack && hasNext, back, next) + L" " +
          gap(hasNext && hasCancel, next, cancel));

    const HDC dc = GetDC(nullptr);
    const int points = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    const auto font = [&](int size, int weight) {
        return CreateFontW(-MulDiv(size, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, weight, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, argv[2]);
    };
    const HFONT normal = font(points, FW_NORMAL);
    const HFONT heading = font(points, FW_BOLD);
    const HFONT title = font(12, FW_BOLD);
    int cut = 0;
    for (const Label& label : page.labels) {
        bool isTitle = false;
        for (const int picture : page.pictures) {
            isTitle = isTitle || label.id == picture + 1;
        }
        SelectObject(dc, isTitle ? title : label.id == 1037 ? heading : normal);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const std::vector<std::wstring> lines = linesOf(label);
        const int width = label.rect.right - label.rect.left;
        const int height = label.rect.bottom - label.rect.top;
        std::wstring faults;
        for (const std::wstring& line : lines) {
            SIZE extent{};
            GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()), &extent);
            if (extent.cx + extent.cx / 20 > width) {
                faults += L" | " + std::to_wstring(extent.cx) + L" px: " + line;
            }
        }
        const int needed = static_cast<int>(lines.size()) * metrics.tmHeight;
        if (needed > height) {
            faults += L" | " + std::to_wstring(lines.size()) + L" lines need " +
                      std::to_wstring(needed) + L" px";
        }
        if (!faults.empty()) {
            ++cut;
            print(L"label " + std::to_wstring(label.id) + L" (" + std::to_wstring(width) + L"x" +
                  std::to_wstring(height) + L" px) cannot show" + faults);
        }
    }
    ReleaseDC(nullptr, dc);
    DeleteObject(normal);
    DeleteObject(heading);
    DeleteObject(title);
    return cut == 0 ? 0 : 1;
}
