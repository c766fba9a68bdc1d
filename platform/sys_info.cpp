// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's one failure path, the same on every OS.
#include "sys_info.h"

namespace pelquin::platform {

void StartSysInfo(SystemInformation& tool, MessageSink& sink, std::string_view title)
{
    bool started = false;
    try {
        started = tool.start();
    } catch (...) {
        // Whatever went wrong on the way, the user sees the one message below.
        started = false;
    }
    if (!started) {
        sink.showPlainMessage(kSysInfoUnavailableMessage, title);
    }
}

} // namespace pelquin::platform
