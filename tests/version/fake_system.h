// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for the registry, the file test and the program start, so the
// launcher button can be pressed without touching the machine. The tool is
// found by the Windows registry walk over them, on every OS.
#pragma once

#include "sys_info.h"
#include "sys_info_registry.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pelquin::test {

inline constexpr const char* kInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// String values only, stored with their terminating NUL as the registry does.
class FakeRegistry final : public platform::Registry
{
public:
    void setString(std::string keyPath, std::string valueName, std::string text)
    {
        m_values[{std::move(keyPath), std::move(valueName)}] = std::move(text);
    }

    bool openKey(platform::RootKey root, std::string_view keyPath, std::uint32_t,
                 Handle& key) override
    {
        if (root != platform::RootKey::LocalMachine)
            return false;
        for (const auto& [name, text] : m_values) {
            if (name.first == keyPath) {
                m_open.push_back(std::string(keyPath));
                key = m_open.size();
                return true;
            }
        }
        return false;
    }

    bool queryValue(Handle key, std::string_view valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& length) override
    {
        if (key == 0 || key > m_open.size())
            return false;
        const auto found = m_values.find({m_open[key - 1], std::string(valueName)});
        if (found == m_values.end() || found->second.size() + 1 > length)
            return false;
        std::memcpy(buffer, found->second.c_str(), found->second.size() + 1);
        length = static_cast<std::uint32_t>(found->second.size() + 1);
        type = platform::kTypeString;
        return true;
    }

    void closeKey(Handle) override {}

    std::string toUtf8(std::string_view registryText) const override
    {
        return std::string(registryText);
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<std::string> m_open;
};

class FakeFiles final : public platform::FileSystem
{
public:
    void add(std::string path) { m_files.insert(std::move(path)); }
    bool isOrdinaryFile(std::string_view path) const override
    {
        return m_files.count(std::string(path)) != 0;
    }

private:
    std::set<std::string> m_files;
};

class FakeStarter final : public platform::ProgramStarter
{
public:
    bool startProgram(std::string_view path) override
    {
        started.emplace_back(path);
        return true;
    }
    std::vector<std::string> started;
};

struct FakeSystem final : platform::SystemInformation
{
    FakeRegistry registry;
    FakeFiles files;
    FakeStarter starter;

    bool start() override
    {
        return platform::RegistrySystemInformation({registry, files, starter}).start();
    }
    platform::SystemInformation& services() { return *this; }
};

struct Message
{
    std::string text;
    std::string title;
};

class RecordingSink final : public platform::MessageSink
{
public:
    void showPlainMessage(std::string_view text, std::string_view title) override
    {
        messages.push_back({std::string(text), std::string(title)});
    }
    std::vector<Message> messages;
};

} // namespace pelquin::test
