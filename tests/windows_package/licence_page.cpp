// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts an installer and prints, as UTF-8 on standard output, the text that its licence
// page shows; then ends the installer. NSIS shows a licence in a rich-edit control, so the
// page is the first window of the installer's process that holds a visible, non-empty one;
// the pages before it (the welcome page) are passed with Next, pressed once a page has
// stood for a second without one. Exits 1 when no such page appears within a minute or
// the installer ends first.
// Usage (under Wine, built by scripts/windows-package-tests.sh): licence_page.exe SETUP.exe
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

struct Search
{
    DWORD process = 0;
    HWND window = nullptr; // the installer's visible top-level window
    std::wstring text;
};

BOOL CALLBACK visitControl(HWND control, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t name[64] = {};
    if (GetClassNameW(control, name, 64) == 0 || std::wcsncmp(name, L"RichEdit", 8) != 0 ||
        !IsWindowVisible(control)) {
        return TRUE;
    }
    const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    if (text.empty()) {
        return TRUE;
    }
    search->text = text;
    return FALSE;
}

BOOL CALLBACK visitWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window)) {
        search->window = window;
        EnumChildWindows(window, visitControl, param);
    }
    return search->text.empty() ? TRUE : FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION installer = {};
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &installer)) {
        return 1;
    }
    Search search;
    search.process = installer.dwProcessId;
    // NSIS's Next button is the control IDOK of its window.
    HWND page = nullptr;
    int shownFor = 0;
    for (int tries = 0; tries < 600 && search.text.empty(); ++tries) {
        if (WaitForSingleObject(installer.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
        search.window = nullptr;
        EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
        if (search.text.empty() && search.window != nullptr) {
            const HWND shown = FindWindowExW(search.window, nullptr, L"#32770", nullptr);
            shownFor = shown == page ? shownFor + 1 : 0;
            page = shown;
            if (shownFor == 10) {
                PostMessageW(search.window, WM_COMMAND, IDOK, 0);
            }
        }
    }
    TerminateProcess(installer.hProcess, 0);
    WaitForSingleObject(installer.hProcess, 10000);
    CloseHandle(installer.hThread);
    CloseHandle(installer.hProcess);
    if (search.text.empty()) {
        return 1;
    }

    const int wide = static_cast<int>(search.text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, search.text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, search.text.data(), wide, utf8.data(), size, nullptr, nullptr);
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
                     &written, nullptr) &&
                   written == utf8.size()
               ? 0
               : 1;
}
