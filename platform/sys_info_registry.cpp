// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry walk that finds System Information on Windows, over the
// interfaces the Windows layer implements.
#include "sys_info_registry.h"

#include <algorithm>
#include <array>

namespace pelquin::platform {

bool isOrdinaryFileAttributes(std::uint32_t attributes)
{
    constexpr std::uint32_t refused =
        kAttributeHidden | kAttributeSystem | kAttributeDirectory | kAttributeDevice;
    return attributes != kInvalidAttributes && (attributes & refused) == 0;
}

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the root of an absolute path (C:\ or \\server\share), 0 when
// the path has none.
std::size_t absoluteRootLength(std::string_view path)
{
    if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') {
        return 3;
    }
    if (!path.starts_with("\\\\")) {
        return 0;
    }
    const std::size_t serverEnd = path.find('\\', 2);
    if (serverEnd == std::string_view::npos) {
        return 0;
    }
    const std::string_view server = path.substr(2, serverEnd - 2);
    if (server.empty() || server == "." || server == "?") {
        return 0;
    }
    const std::size_t shareEnd = std::min(path.find('\\', serverEnd + 1), path.size());
    return shareEnd > serverEnd + 1 ? shareEnd : 0;
}

void appendHex(std::string& text, unsigned char byte)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    if (byte >= 0x10) {
        text += digits[byte >> 4];
    }
    text += digits[byte & 0xF];
}

// Closes the key on every way out of the lookup.
class OpenKey
{
public:
    OpenKey(Registry& registry, Registry::Handle key) : m_registry(registry), m_key(key) {}
    ~OpenKey() { m_registry.closeKey(m_key); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Registry& m_registry;
    Registry::Handle m_key;
};

KeyLookup readValue(Registry& registry, Registry::Handle key, std::string_view valueName,
                    std::string& value)
{
    OpenKey guard(registry, key);

    std::array<char, kValueBufferSize> buffer{};
    std::uint32_t length = kValueBufferSize;
    std::uint32_t type = 0;
    if (!registry.queryValue(key, valueName, type, buffer.data(), length) ||
        length > kValueBufferSize) {
        return KeyLookup::Missing;
    }
    if (length == 0) {
        return KeyLookup::EmptyData;
    }

    // Only the byte at the returned length is looked at: a string stored
    // with its NUL loses it, anything before it stays.
    const std::size_t kept = buffer[length - 1] == '\0' ? length - 1 : length;
    const std::string_view text(buffer.data(), kept);

    if (type == kTypeString) {
        value = registry.toUtf8(text);
    } else if (type == kTypeNumber32) {
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            appendHex(value, static_cast<unsigned char>(*it));
        }
        value.insert(0, "&h");
    }
    return KeyLookup::Found;
}

} // namespace

bool isAbsoluteWindowsPath(std::string_view path)
{
    const std::size_t root = absoluteRootLength(path);
    if (root == 0) {
        return false;
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        const bool driveColon = i == 1 && root == 3;
        if (c < 0x20 || (c == ':' && !driveColon) ||
            std::string_view("\"<>|?*").find(static_cast<char>(c)) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool isStartableProgramPath(std::string_view path)
{
    constexpr std::string_view extension = ".exe";
    if (!isAbsoluteWindowsPath(path) || path.size() <= extension.size()) {
        return false;
    }
    const std::string_view tail = path.substr(path.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return asciiLower(a) == b; });
}

KeyLookup lookUpKeyValue(Registry& registry, RootKey root, std::string_view keyPath,
                         std::string_view valueName, std::string& value)
{
    Registry::Handle key{};
    KeyLookup result = KeyLookup::Missing;
    if (registry.openKey(root, keyPath, kKeyRead, key)) {
        result = readValue(registry, key, valueName, value);
    }
    if (result != KeyLookup::Found) {
        value.clear();
    }
    return result;
}

bool GetKeyValue(Registry& registry, RootKey root, std::string_view keyPath,
                 std::string_view valueName, std::string& value)
{
    return lookUpKeyValue(registry, root, keyPath, valueName, value) == KeyLookup::Found;
}

bool RegistrySystemInformation::start()
{
    std::string value;
    switch (lookUpKeyValue(m_services.registry, RootKey::LocalMachine, kSysInfoPathKey,
                           kSysInfoPathValue, value)) {
    case KeyLookup::Found:
        // A value of another type is found with an empty name, which starts
        // nothing, and so does anything but an absolute path to an ordinary
        // .exe file: the start never searches for a program nor hands a
        // script to the command interpreter.
        return isStartableProgramPath(value) && m_services.files.isOrdinaryFile(value) &&
               m_services.starter.startProgram(value);
    case KeyLookup::EmptyData:
        return false;
    case KeyLookup::Missing:
        break;
    }

    value.clear();
    if (!GetKeyValue(m_services.registry, RootKey::LocalMachine, kSysInfoFolderKey,
                     kSysInfoFolderValue, value)) {
        return false;
    }
    // A relative folder would be taken from the current folder.
    if (!isAbsoluteWindowsPath(value)) {
        return false;
    }
    const std::string program = value + std::string(kSysInfoProgramName);
    return isStartableProgramPath(program) && m_services.files.isOrdinaryFile(program) &&
           m_services.starter.startProgram(program);
}

} // namespace pelquin::platform
