// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX layer's two steps, which systemInformation() runs one after the
// other: find a desktop system-information program on PATH, and start it.
#pragma once

#include <string>
#include <string_view>

namespace pelquin::platform {

// The full path of the first well-known system-information program on PATH,
// or empty when none is installed.
std::string findSysInfoProgram();

// Starts the program at path in a session of its own, as a program (never
// through a shell), leaving no child behind. False when it cannot be started.
bool startDetachedProgram(std::string_view path);

} // namespace pelquin::platform
