// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The OS layer for Windows: the registry through advapi32's ANSI functions,
// the file test from the file's attributes, and the program start through
// CreateProcess with an absolute path to a .exe as the program itself, so
// nothing is searched for and no command interpreter ever reads it. System Information is found by
// the registry walk over them.
#include "sys_info_win.h"

#include <string>
#include <vector>

#include <windows.h>

namespace pelquin::platform {

namespace {

std::wstring widen(std::string_view text, UINT codePage)
{
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    const int count = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (count <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), count);
    return wide;
}

// Empty when a character has no form in the code page: a name that cannot be
// written in it cannot name anything there either.
std::string narrow(std::wstring_view text, UINT codePage, bool& lossless)
{
    lossless = true;
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultPtr = codePage == CP_UTF8 ? nullptr : &usedDefault;
    const int count =
        WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, usedDefaultPtr);
    if (count <= 0 || usedDefault) {
        lossless = false;
        return {};
    }
    std::string bytes(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), count, nullptr, nullptr);
    return bytes;
}

bool utf8ToAnsi(std::string_view utf8, std::string& ansi)
{
    const std::wstring wide = widen(utf8, CP_UTF8);
    if (wide.empty() != utf8.empty()) {
        return false;
    }
    bool lossless = true;
    ansi = narrow(wide, CP_ACP, lossless);
    return lossless;
}

HKEY rootHandle(RootKey root)
{
    return root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY toHkey(Registry::Handle key)
{
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistry final : public Registry
{
public:
    bool openKey(RootKey root, std::string_view keyPath, std::uint32_t access, Handle& key) override
    {
        std::string path;
        if (!utf8ToAnsi(keyPath, path)) {
            return false;
        }
        HKEY opened = nullptr;
        if (RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, &opened) != ERROR_SUCCESS) {
            return false;
        }
        key = reinterpret_cast<Handle>(opened);
        return true;
    }

    bool queryValue(Handle key, std::string_view valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& length) override
    {
        std::string name;
        if (!utf8ToAnsi(valueName, name)) {
            return false;
        }
        DWORD valueType = 0;
        DWORD size = length;
        // ERROR_MORE_DATA (longer than the buffer) fails like a missing value.
        if (RegQueryValueExA(toHkey(key), name.c_str(), nullptr, &valueType,
                             reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS) {
            return false;
        }
        type = valueType;
        length = size;
        return true;
    }

    void closeKey(Handle key) override { RegCloseKey(toHkey(key)); }

    std::string toUtf8(std::string_view registryText) const override
    {
        const std::wstring wide = widen(registryText, CP_ACP);
        bool lossless = true;
        return narrow(wide, CP_UTF8, lossless);
    }
};

// The wide functions take the UTF-8 path without a detour through the ANSI
// code page, which could not hold every name.
class WindowsFileSystem final : public FileSystem
{
public:
    bool isOrdinaryFile(std::string_view path) const override
    {
        const std::wstring wide = widen(path, CP_UTF8);
        if (wide.empty() || wide.find(L'\0') != std::wstring::npos) {
            return false;
        }
        return isOrdinaryFileAttributes(GetFileAttributesW(wide.c_str()));
    }
};

class WindowsProgramStarter final : public ProgramStarter
{
public:
    bool startProgram(std::string_view path) override
    {
        // CreateProcess completes a relative name from the current folder
        // and hands a .bat or .cmd file to the command interpreter, even
        // when the name is given as the program itself: only an absolute
        // path to a .exe is started.
        if (!isStartableProgramPath(path)) {
            return false;
        }
        const std::wstring program = widen(path, CP_UTF8);
        // A quote cannot be part of a Windows file name, and would end the
        // quoted program name in the command line.
        if (program.empty() ||
            program.find_first_of(std::wstring_view(L"\"\0", 2)) != std::wstring::npos) {
            return false;
        }
        std::wstring commandLine = L"\"" + program + L"\"";

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

} // namespace

RegistryServices windowsServices()
{
    static WindowsRegistry registry;
    static WindowsFileSystem files;
    static WindowsProgramStarter starter;
    return RegistryServices{registry, files, starter};
}

SystemInformation& systemInformation()
{
    static RegistrySystemInformation tool(windowsServices());
    return tool;
}

} // namespace pelquin::platform
