// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window kind on Windows. The shell gives a task bar button to every
// visible top-level window that has no owner, unless it is a tool window
// (whose slim caption is not a dialog's); a window owned by a hidden window
// gets none. The owner has to be in place when the window becomes visible:
// the task bar does not look again when the owner changes later, and Qt
// resets the owner of a window without a transient parent just before it
// shows it. So a subclass of the window puts the owner back at the moment
// the window is about to be shown.
#include "window_kind.h"

#include <windows.h>

#include <commctrl.h>

namespace pelquin::platform {
namespace {

constexpr wchar_t kOwnerClass[] = L"PelquinHiddenOwner";
constexpr UINT_PTR kSubclassId = 1;

// One owner for the whole program, made by the first call (on the thread that
// runs the windows) and kept until the program ends: destroying an owner
// destroys the windows it owns. It is never shown, so it has no task bar
// button of its own, and the main window is not it, so the main window may
// cover the windows it owns.
HWND hiddenOwner()
{
    static const HWND owner = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kOwnerClass;
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               instance, nullptr);
    }();
    return owner;
}

void setOwner(HWND window, HWND owner)
{
    // For a top-level window this slot is the owner, not a parent.
    if (GetWindow(window, GW_OWNER) != owner)
        SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

bool aboutToBeShown(UINT message, WPARAM wParam, LPARAM lParam)
{
    // ShowWindow sends WM_SHOWWINDOW first; SetWindowPos with SWP_SHOWWINDOW
    // sends only the position change. Both come before the window is visible.
    if (message == WM_SHOWWINDOW)
        return wParam != FALSE;
    if (message == WM_WINDOWPOSCHANGING)
        return (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0;
    return false;
}

LRESULT CALLBACK keepHiddenOwner(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR owner)
{
    if (aboutToBeShown(message, wParam, lParam))
        setOwner(window, reinterpret_cast<HWND>(owner));
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, keepHiddenOwner, kSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}

// A fixed dialog frame with only the close button and no caption icon; the
// styles that would decide the task bar button over the owner are dropped.
void setDialogFrame(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wantedStyle =
        (style | WS_CAPTION | WS_SYSMENU) &
        ~static_cast<LONG_PTR>(WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
    const LONG_PTR wantedExStyle = (exStyle | WS_EX_DLGMODALFRAME) &
                                   ~static_cast<LONG_PTR>(WS_EX_APPWINDOW | WS_EX_TOOLWINDOW);
    if (wantedStyle == style && wantedExStyle == exStyle)
        return;
    SetWindowLongPtrW(window, GWL_STYLE, wantedStyle);
    SetWindowLongPtrW(window, GWL_EXSTYLE, wantedExStyle);
    // The frame is drawn and measured anew only when told so.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER |
                     SWP_NOACTIVATE);
}

} // namespace

bool makeUnlistedDialog(NativeWindow handle)
{
    const HWND window = reinterpret_cast<HWND>(handle);
    if (!window || !IsWindow(window) || (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
        return false;
    const HWND owner = hiddenOwner();
    if (!owner || owner == window)
        return false;
    // Fails for a window of another thread; nothing is changed then.
    if (!SetWindowSubclass(window, keepHiddenOwner, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(owner)))
        return false;
    setDialogFrame(window);
    setOwner(window, owner);
    return true;
}

WindowAbilities windowAbilities(std::string_view windowSystem)
{
    // Only Qt's windows platform has windows that are HWNDs; a window shown
    // while the program is in the foreground gets the focus by itself.
    return {windowSystem == "windows", false};
}

// Never needed here (above): a request is as good as made.
FocusRequest::FocusRequest(NativeWindow window) : m_window(window), m_asked(true) {}

bool FocusRequest::notice(std::string_view, const void*)
{
    return m_asked;
}

void FocusRequest::askIfManaged() {}

} // namespace pelquin::platform
