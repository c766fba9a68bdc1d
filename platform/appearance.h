// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows look like on this system: the style the program's own
// builds on, and whether the user has asked the system for high contrast.
#pragma once

#include <string_view>

namespace pelquin::platform {

// The widget style the windows are laid out in, as Qt's style factory names
// it: the same on every desktop of this system, whatever its theme.
std::string_view baseStyleName();

// True when the system asks programs to draw in its own high-contrast
// colours. Asked each time; the caller keeps the answer for the run.
bool highContrastRequested();

} // namespace pelquin::platform
