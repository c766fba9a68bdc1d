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

namespace pelquin::platform {

// An HWND on Windows, an X11 window id elsewhere.
using NativeWindow = std::uintptr_t;

// Makes a top-level window an ownerless fixed dialog without a task bar
// button. Call it before every show of the window: on Windows it also keeps
// the hidden owner in place when the window is shown, since a toolkit may
// reset the owner just before. False when the handle is no top-level window
// or the window system cannot be reached; the window is then left as it was.
bool makeUnlistedDialog(NativeWindow window);

// Asks for the keyboard focus for a window the program has just shown, as
// the user's own request from the window they are working in. Call it once
// the window system shows the window.
// - X11: a window manager that prevents focus stealing (openbox) gives a new
//   window without a task bar button no focus of its own accord. The request
//   (_NET_ACTIVE_WINDOW) carries the time of the user's last input in the
//   active window, which the toolkit keeps in that window's _NET_WM_USER_TIME,
//   so it counts as that input's answer and not as a window pushing itself
//   in front.
// - Windows: nothing to ask; a window the program shows while it is in the
//   foreground becomes the active one.
// False when the window is not yet managed or the window system cannot be
// reached.
bool askForFocus(NativeWindow window);

} // namespace pelquin::platform
