// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this session can show windows at all.
#pragma once

#include <string_view>

namespace pelquin::platform {

// False on an X11/Wayland system with no display to connect to, where the
// window toolkit would abort with a message that names no cause. Windows
// always has its desktop.
bool desktopAvailable();

// What to tell the user when there is none.
inline constexpr std::string_view kNoDesktopMessage =
    "pelquin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "Pelquin needs a graphical desktop.\n";

} // namespace pelquin::platform
