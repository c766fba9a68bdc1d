// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kind of window the version window is, told to the window system: a
// fixed dialog that belongs to no other window and has no task bar button,
// which none of the toolkit's kinds is. How each system is told is in
// window_kind_win.cpp and window_kind_x11.cpp.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelquin::platform {

// An HWND on Windows, an X11 window id elsewhere.
using NativeWindow = std::uintptr_t;

// What this layer can do for the windows of a window system named as Qt names
// its platforms ("xcb", "windows", "offscreen", "wayland" ...): nothing where
// it cannot reach the system behind the windows (offscreen, or Wayland, where
// a client may ask for none of this).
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

// Asks once for the keyboard focus for a window about to be shown, as the
// user's own request, at the moment the window manager has taken it on:
// sooner is not heard, later lets the user's first keys go elsewhere. Needed
// on X11, where openbox gives a new unlisted window no focus of its own accord.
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
