// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <cstdlib>

namespace pelquin::platform {

bool desktopAvailable()
{
    // A platform chosen by hand (offscreen, vnc, …) needs no display server.
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") ||
           std::getenv("WAYLAND_DISPLAY");
}

} // namespace pelquin::platform
