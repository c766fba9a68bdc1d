// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for the Windows layer under the registry walk: a registry held in
// memory that counts opens and closes, a file test over stored attributes, a
// starter that records what it was asked to start, the three together as the
// machine System Information is looked for on; and a sink that records every
// message.
#pragma once

#include "sys_info.h"
#include "sys_info_registry.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pelquin::platform::testing {

struct StoredValue
{
    std::uint32_t type = kTypeString;
    std::string data; // the raw bytes, a terminating NUL only when stored with one
};

class FakeRegistry final : public Registry
{
public:
    void setValue(RootKey root, const std::string& key, const std::string& name, StoredValue value)
    {
        m_keys[{root, key}][name] = std::move(value);
    }
    void addKey(RootKey root, const std::string& key) { m_keys[{root, key}]; }

    bool openKey(RootKey root, std::string_view keyPath, std::uint32_t access, Handle& key) override
    {
        m_accessMasks.push_back(access);
        m_askedKeys.emplace_back(keyPath);
        const auto found = m_keys.find({root, std::string(keyPath)});
        // A standard user: HKEY_LOCAL_MACHINE grants read rights and no more.
        if (found == m_keys.end() || (root == RootKey::LocalMachine && (access & ~kKeyRead) != 0)) {
            return false;
        }
        key = m_nextHandle++;
        m_open[key] = &found->second;
        ++m_opens;
        return true;
    }

    bool queryValue(Handle key, std::string_view valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& length) override
    {
        m_bufferSizes.push_back(length);
        const auto open = m_open.find(key);
        if (open == m_open.end()) {
            ++m_badHandles;
            return false;
        }
        const auto value = open->second->find(std::string(valueName));
        if (value == open->second->end() || value->second.data.size() > length) {
            return false;
        }
        for (std::uint32_t i = 0; i < length; ++i) {
            if (buffer[i] != '\0') {
                m_dirtyBuffer = true;
            }
        }
        value->second.data.copy(buffer, value->second.data.size());
        type = value->second.type;
        length = static_cast<std::uint32_t>(value->second.data.size());
        return true;
    }

    void closeKey(Handle key) override
    {
        if (m_open.erase(key) == 0) {
            ++m_badHandles;
        } else {
            ++m_closes;
        }
    }

    std::string toUtf8(std::string_view registryText) const override
    {
        return std::string(registryText);
    }

    int opens() const { return m_opens; }
    int closes() const { return m_closes; }
    int stillOpen() const { return static_cast<int>(m_open.size()); }
    int badHandles() const { return m_badHandles; }
    bool dirtyBuffer() const { return m_dirtyBuffer; }
    const std::vector<std::uint32_t>& accessMasks() const { return m_accessMasks; }
    const std::vector<std::uint32_t>& bufferSizes() const { return m_bufferSizes; }
    // Every key asked for, opened or not.
    const std::vector<std::string>& askedKeys() const { return m_askedKeys; }

private:
    using Values = std::map<std::string, StoredValue>;
    std::map<std::pair<RootKey, std::string>, Values> m_keys;
    std::map<Handle, Values*> m_open;
    Handle m_nextHandle = 100;
    int m_opens = 0;
    int m_closes = 0;
    int m_badHandles = 0;
    bool m_dirtyBuffer = false;
    std::vector<std::uint32_t> m_accessMasks;
    std::vector<std::uint32_t> m_bufferSizes;
    std::vector<std::string> m_askedKeys;
};

// The attribute Windows gives a file it has just written: an ordinary file.
inline constexpr std::uint32_t kArchive = 0x20;

// Files by attributes, as the Windows layer sees them; the verdict comes from
// the same attribute rule the Windows layer uses.
class FakeFileSystem final : public FileSystem
{
public:
    void addFile(const std::string& path, std::uint32_t attributes) { m_files[path] = attributes; }

    bool isOrdinaryFile(std::string_view path) const override
    {
        m_asked.emplace_back(path);
        const auto found = m_files.find(std::string(path));
        return isOrdinaryFileAttributes(found == m_files.end() ? kInvalidAttributes
                                                               : found->second);
    }

    const std::vector<std::string>& asked() const { return m_asked; }

private:
    std::map<std::string, std::uint32_t> m_files;
    mutable std::vector<std::string> m_asked;
};

class FakeStarter final : public ProgramStarter
{
public:
    // Every path starts unless it was declared broken.
    void breakProgram(const std::string& path) { m_broken.insert(path); }

    bool startProgram(std::string_view path) override
    {
        m_attempts.emplace_back(path);
        return !path.empty() && m_broken.count(std::string(path)) == 0;
    }

    const std::vector<std::string>& attempts() const { return m_attempts; }

private:
    std::set<std::string> m_broken;
    std::vector<std::string> m_attempts;
};

// The machine the registry walk looks on, with System Information's two
// registry values: the program's path (tried first) and the folder that holds
// it (tried second). Keys and value names are written out here, not taken
// from the walk's constants, so that a wrong name in the walk finds nothing.
struct FakeMachine
{
    FakeRegistry registry;
    FakeFileSystem files;
    FakeStarter starter;

    void setFirst(StoredValue value)
    {
        registry.setValue(RootKey::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                          "PATH", std::move(value));
    }
    void setSecond(StoredValue value)
    {
        registry.setValue(RootKey::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                          "MSINFO", std::move(value));
    }
    RegistryServices services() { return {registry, files, starter}; }
};

struct ShownMessage
{
    std::string text;
    std::string title;
};

class RecordingSink final : public MessageSink
{
public:
    void showPlainMessage(std::string_view text, std::string_view title) override
    {
        m_messages.push_back({std::string(text), std::string(title)});
    }
    const std::vector<ShownMessage>& messages() const { return m_messages; }

private:
    std::vector<ShownMessage> m_messages;
};

} // namespace pelquin::platform::testing
