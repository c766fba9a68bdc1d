// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How Windows finds System Information: two registry values under
// HKEY_LOCAL_MACHINE, a file test and a program start. Written over the small
// interfaces below so that the tests can run it on any OS over a registry held
// in memory; sys_info_win.cpp supplies the real ones.
#pragma once

#include "sys_info.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelquin::platform {

enum class RootKey
{
    LocalMachine,
    CurrentUser,
};

// Registry value types the lookup distinguishes.
inline constexpr std::uint32_t kTypeString = 1;       // REG_SZ
inline constexpr std::uint32_t kTypeExpandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t kTypeNumber32 = 4;     // REG_DWORD

// Read rights only (KEY_READ): a standard user is refused write rights under
// HKEY_LOCAL_MACHINE, and the lookup never writes.
inline constexpr std::uint32_t kKeyRead = 0x20019;

class Registry
{
public:
    using Handle = std::uintptr_t;
    virtual ~Registry() = default;

    // Opens keyPath under root with the access mask; false when refused or absent.
    virtual bool openKey(RootKey root, std::string_view keyPath, std::uint32_t access,
                         Handle& key) = 0;
    // Reads the named value into buffer, whose capacity is length bytes. On
    // success sets type and length (the bytes of data, a terminating NUL
    // included when it was stored). False for a missing value or data longer
    // than the buffer.
    virtual bool queryValue(Handle key, std::string_view valueName, std::uint32_t& type,
                            char* buffer, std::uint32_t& length) = 0;
    virtual void closeKey(Handle key) = 0;
    // Texts go to the registry in the system's ANSI code page and come back
    // through this conversion to UTF-8 (identity where texts already are UTF-8).
    virtual std::string toUtf8(std::string_view registryText) const = 0;
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;
    // True only for an ordinary file: a folder, a hidden or a system file is absent.
    virtual bool isOrdinaryFile(std::string_view path) const = 0;
};

class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // Starts the program at path with normal focus, as a program (never
    // through a command interpreter). False when it cannot be started.
    virtual bool startProgram(std::string_view path) = 0;
};

struct RegistryServices
{
    Registry& registry;
    FileSystem& files;
    ProgramStarter& starter;
};

// Where System Information is registered, tried in this order.
inline constexpr std::string_view kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kSysInfoPathValue = "PATH";
inline constexpr std::string_view kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kSysInfoFolderValue = "MSINFO";
inline constexpr std::string_view kSysInfoProgramName = "\\MSINFO32.EXE";

// Size of the buffer a value is read into; longer data fails the lookup.
inline constexpr std::uint32_t kValueBufferSize = 1024;

// Windows file attribute bits the file test looks at.
inline constexpr std::uint32_t kAttributeHidden = 0x2;
inline constexpr std::uint32_t kAttributeSystem = 0x4;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeDevice = 0x40;
inline constexpr std::uint32_t kInvalidAttributes = 0xFFFFFFFF;

// True when a file with these attributes counts as an ordinary file: it
// exists and is neither a folder, a device, hidden nor a system file.
bool isOrdinaryFileAttributes(std::uint32_t attributes);

// True for an absolute Windows path: a drive letter, a colon and a
// backslash (C:\Tools), or a UNC path (\\server\share). A name relative to
// the current folder or the current drive (msinfo32.exe, C:msinfo32.exe,
// \Tools) and the device and long-path forms (\\.\ and \\?\) are not, and
// neither is a path with a character that no Windows file name holds (a
// quote, <, >, |, ?, *, a control character, or a colon past the drive,
// which would name a stream of a file).
bool isAbsoluteWindowsPath(std::string_view path);

// True when path may be started as System Information: an absolute Windows
// path whose name ends in ".exe" (in any case). Anything else (a bare or
// relative name, which CreateProcess would complete from the current
// folder, or a command script, which it would hand to the command
// interpreter) is never started.
bool isStartableProgramPath(std::string_view path);

enum class KeyLookup
{
    Found,
    Missing,   // key or value absent, refused, or data too long
    EmptyData, // the value exists but returned no bytes at all
};

// GetKeyValue with the reason for a failure kept: StartSysInfo gives up at
// once on EmptyData, but goes on to its second lookup after Missing.
KeyLookup lookUpKeyValue(Registry& registry, RootKey root, std::string_view keyPath,
                         std::string_view valueName, std::string& value);

// Reads one registry value. On success returns true with value holding the
// text; on failure returns false with value emptied. The key is closed in
// every case.
//
// A string value (type 1) gives its text, a trailing NUL dropped. A 32-bit
// number (type 4) is rendered as "&h" followed by the caller's text and the
// upper-case hexadecimal of each data byte, last byte first, each without
// leading zeros (so 0x00012A05 gives "&h12A5"); the trailing NUL byte
// rule applies to it as to a string. Any other type is found but leaves
// value as the caller passed it in.
bool GetKeyValue(Registry& registry, RootKey root, std::string_view keyPath,
                 std::string_view valueName, std::string& value);

// System Information as the registry names it. start() runs StartSysInfo's
// lookups: the PATH value names the program, else the MSINFO value names the
// folder that holds an ordinary file MSINFO32.EXE. Only an ordinary file at
// a startable program path (isStartableProgramPath) is started from PATH,
// and only an absolute folder is taken from MSINFO. A PATH value that is
// found but starts nothing (empty, of another type, not a startable program
// path, no ordinary file there, or a program that fails to start) and an
// empty PATH value end the walk without the second lookup.
class RegistrySystemInformation final : public SystemInformation
{
public:
    explicit RegistrySystemInformation(RegistryServices services) : m_services(services) {}
    bool start() override;

private:
    RegistryServices m_services;
};

} // namespace pelquin::platform
