// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The operating system's System Information tool, as the version window needs
// it: start it, or tell the user it cannot be used. Each OS finds the tool its
// own way (Windows through the registry, sys_info_registry.h; elsewhere on PATH).
#pragma once

#include <string_view>

namespace pelquin::platform {

class SystemInformation
{
public:
    virtual ~SystemInformation() = default;
    // Starts the tool with normal focus. False when there is none to start or
    // it cannot be started.
    virtual bool start() = 0;
};

// The running OS's tool, alive for the whole program.
SystemInformation& systemInformation();

// A message box with only an OK button and no icon.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showPlainMessage(std::string_view text, std::string_view title) = 0;
};

inline constexpr std::string_view kSysInfoUnavailableMessage = "現時点ではｼｽﾃﾑ情報を使用できません";

// Starts the System Information tool, or shows the one "unavailable" message
// with the program title as window title. Whatever fails on the way, even by
// an exception, ends in that message.
void StartSysInfo(SystemInformation& tool, MessageSink& sink, std::string_view title);

} // namespace pelquin::platform
