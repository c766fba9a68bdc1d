// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kind of window the version window is, told to the window system.
//
// The window toolkit knows a main window, a dialog kept above the window it
// belongs to, and a tool window; none of them is a fixed dialog that belongs
// to no other window and has no task bar button. The window system is told
// that directly, with the toolkit's native handle of the window:
// - Windows: a hidden top-level window of the program's own becomes the
//   owner (an owned window gets no task bar button, and the hidden owner
//   keeps no visible window under it), the caption keeps only the close
//   button and the frame does not resize.
// - X11: no WM_TRANSIENT_FOR (a window manager keeps a transient window
//   above the window it names) and _NET_WM_STATE_SKIP_TASKBAR, which window
//   managers that follow the EWMH honour. The window is not left out of
//   pagers: it is an ordinary window on its desktop.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelquin::platform {

// An HWND on Windows, an X11 window id elsewhere.
using NativeWindow = std::uintptr_t;

// What this layer can do for the windows of a toolkit's window system, named
// as the toolkit names it (Qt's platform name: "xcb", "windows", "offscreen",
// "wayland" ...). Where it cannot reach the window system behind the windows
// (offscreen windows, or Wayland, where a client may ask for none of this),
// it can do nothing, and the window is left as the toolkit makes it.
struct WindowAbilities
{
    bool unlistedDialog = false; // makeUnlistedDialog works on its windows
    bool askForFocus = false;    // a new window may be left unfocused; FocusRequest asks
};
WindowAbilities windowAbilities(std::string_view windowSystem);

// Makes a top-level window an ownerless fixed dialog without a task bar
// button. Call it before every show of the window: on Windows it also keeps
// the hidden owner in place when the window is shown, since a toolkit may
// reset the owner just before. False when the handle is no top-level window
// or the window system cannot be reached; the window is then left as it was.
bool makeUnlistedDialog(NativeWindow window);

// Asks once for the keyboard focus for a window the program is about to
// show, as the user's own request from the window they are working in, at
// the moment the window manager has taken the window on: a request before
// that is not heard, and one later than needed lets the user's first keys go
// to the window they came from.
// - X11: a window manager that prevents focus stealing (openbox) gives a new
//   window without a task bar button no focus of its own accord. The window
//   is taken on when the window manager sets its WM_STATE, which the toolkit
//   hears as a property change of the window (or, next, as its map). The
//   request (_NET_ACTIVE_WINDOW) carries the time of the user's last input in
//   the active window, which the toolkit keeps in that window's
//   _NET_WM_USER_TIME, so it counts as that input's answer and not as a
//   window pushing itself in front.
// - Windows: not needed (windowAbilities says so); a window the program
//   shows while it is in the foreground becomes the active one.
class FocusRequest
{
public:
    // Before the window is shown. Asks at once when the window is already
    // managed.
    explicit FocusRequest(NativeWindow window);

    // Each native event of the toolkit's, with the name the toolkit gives
    // their kind (Qt's "xcb_generic_event_t"). True once the request is made.
    bool notice(std::string_view eventKind, const void* event);

    bool asked() const { return m_asked; }

private:
    void askIfManaged();

    NativeWindow m_window;
    // The window system's name of the mark a window manager puts on the
    // windows it manages (X11: the atom WM_STATE).
    std::uint32_t m_managedMark = 0;
    bool m_asked = false;
};

} // namespace pelquin::platform
