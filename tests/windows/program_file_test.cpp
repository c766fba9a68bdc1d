// pelquin.exe as Windows sees the file: the version information of Explorer's
// file properties, the icon of Explorer, the task bar and Alt+Tab in every
// drawn size, and a windowed program that needs no DLL beside it.
//
//   windows_program_tests PELQUIN_EXE [gtest options]
#include "pelquin_identity.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::wstring g_program;

std::wstring wide(const std::string& utf8)
{
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        length);
    return text;
}

std::string narrow(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::vector<unsigned char> versionInfo()
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(g_program.c_str(), &ignored);
    std::vector<unsigned char> data(size);
    if (size == 0 || !GetFileVersionInfoW(g_program.c_str(), 0, size, data.data()))
        data.clear();
    return data;
}

TEST(ProgramFile, VersionInformationNamesTheProgramAndItsVersion)
{
    std::vector<unsigned char> info = versionInfo();
    ASSERT_FALSE(info.empty()) << "no version information in " << narrow(g_program);

    // The language the texts are kept under: Japanese, Unicode.
    struct Translation
    {
        WORD language;
        WORD codePage;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0411);
    EXPECT_EQ(translation->codePage, 1200);

    const std::string title = pelquin::identity::kTitle;
    const std::string version = pelquin::identity::kVersion;
    struct Row
    {
        const wchar_t* key;
        std::string value;
    };
    const Row rows[] = {
        {L"ProductName", title},
        {L"FileDescription", title},
        {L"ProductVersion", version},
        {L"FileVersion", version},
        {L"CompanyName", "The Pelquin developers"},
        {L"LegalCopyright", "Copyright (C) The Pelquin developers"},
        {L"OriginalFilename", "pelquin.exe"},
    };
    for (const Row& row : rows) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + row.key;
        wchar_t* text = nullptr;
        UINT chars = 0;
        ASSERT_TRUE(
            VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &chars))
            << narrow(row.key);
        EXPECT_EQ(narrow(text), row.value) << narrow(row.key);
    }

    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const DWORD high = MAKELONG(pelquin::identity::kVersionMinor, pelquin::identity::kVersionMajor);
    const DWORD low = MAKELONG(0, pelquin::identity::kVersionPatch);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// The first icon group is the one Explorer shows. Its name, a text or a
// number, is only valid during the enumeration.
struct IconGroup
{
    std::wstring text;
    WORD number = 0;
    LPCWSTR name() const { return number ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

BOOL CALLBACK takeFirstIcon(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    auto* group = reinterpret_cast<IconGroup*>(found);
    if (IS_INTRESOURCE(name))
        group->number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    else
        group->text = name;
    return FALSE;
}

TEST(ProgramFile, IconComesInEveryDrawnSize)
{
    // Explorer counts the icons of a file this way.
    EXPECT_GE(ExtractIconExW(g_program.c_str(), -1, nullptr, nullptr, 0), 1u);

    HMODULE module = LoadLibraryExW(g_program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << GetLastError();
    IconGroup found;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, takeFirstIcon,
                       reinterpret_cast<LONG_PTR>(&found));
    ASSERT_TRUE(found.number != 0 || !found.text.empty()) << "no icon group";
    const LPCWSTR group = found.name();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // The size Windows asks for must be in the file, not scaled from another.
        HRSRC directory = FindResourceW(module, group, MAKEINTRESOURCEW(14));
        ASSERT_NE(directory, nullptr);
        auto* bits = static_cast<PBYTE>(LockResource(LoadResource(module, directory)));
        const int id = LookupIconIdFromDirectoryEx(bits, TRUE, size, size, LR_DEFAULTCOLOR);
        HRSRC entry =
            FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        ASSERT_NE(entry, nullptr);
        // Entries are PNG files: their header holds the size.
        const auto* png =
            static_cast<const unsigned char*>(LockResource(LoadResource(module, entry)));
        ASSERT_GE(SizeofResource(module, entry), 24u);
        ASSERT_EQ(std::memcmp(png, "\x89PNG", 4), 0);
        const auto bigEndian = [png](int at) {
            return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        };
        EXPECT_EQ(bigEndian(16), size);
        EXPECT_EQ(bigEndian(20), size);

        // And Windows draws it at that size.
        HICON icon =
            static_cast<HICON>(LoadImageW(module, group, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        ICONINFO iconInfo{};
        ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
        BITMAP bitmap{};
        GetObjectW(iconInfo.hbmColor ? iconInfo.hbmColor : iconInfo.hbmMask, sizeof bitmap,
                   &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        if (iconInfo.hbmColor)
            DeleteObject(iconInfo.hbmColor);
        DeleteObject(iconInfo.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(module);
}

// The names of the DLLs a program file imports, and its subsystem, read from
// its PE headers.
struct Imports
{
    WORD subsystem = 0;
    std::vector<std::string> dlls;
};

Imports readImports(const std::wstring& path)
{
    Imports result;
    std::ifstream file(path.c_str(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(IMAGE_DOS_HEADER))
        return result;
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, bytes.data(), sizeof dos);
    IMAGE_NT_HEADERS64 nt;
    if (static_cast<std::size_t>(dos.e_lfanew) + sizeof nt > bytes.size())
        return result;
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    if (nt.Signature != IMAGE_NT_SIGNATURE ||
        nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return result;
    result.subsystem = nt.OptionalHeader.Subsystem;

    const std::size_t sections = static_cast<std::size_t>(dos.e_lfanew) +
                                 offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                                 nt.FileHeader.SizeOfOptionalHeader;
    const auto fileOffset = [&](DWORD rva) -> std::size_t {
        for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
            IMAGE_SECTION_HEADER section;
            std::memcpy(&section, bytes.data() + sections + i * sizeof section, sizeof section);
            if (rva >= section.VirtualAddress &&
                rva < section.VirtualAddress + section.SizeOfRawData)
                return rva - section.VirtualAddress + section.PointerToRawData;
        }
        return bytes.size();
    };
    const IMAGE_DATA_DIRECTORY table =
        nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (std::size_t at = fileOffset(table.VirtualAddress);
         at + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= bytes.size();
         at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR descriptor;
        std::memcpy(&descriptor, bytes.data() + at, sizeof descriptor);
        if (descriptor.Name == 0)
            break;
        const std::size_t name = fileOffset(descriptor.Name);
        if (name < bytes.size())
            result.dlls.emplace_back(bytes.data() + name);
    }
    return result;
}

TEST(ProgramFile, IsAWindowedProgramThatNeedsOnlyTheSystemsDlls)
{
    const Imports imports = readImports(g_program);
    EXPECT_EQ(imports.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI) << "not a windowed program";
    ASSERT_FALSE(imports.dlls.empty());
    std::wstring system(MAX_PATH, L'\0');
    system.resize(GetSystemDirectoryW(system.data(), MAX_PATH));
    bool user32 = false;
    for (const std::string& dll : imports.dlls) {
        SCOPED_TRACE(dll);
        // An API set name is resolved by the loader to a system DLL.
        if (_strnicmp(dll.c_str(), "api-ms-win-", 11) == 0)
            continue;
        const DWORD attributes = GetFileAttributesW((system + L"\\" + wide(dll)).c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << "not in " << narrow(system);
        user32 = user32 || _stricmp(dll.c_str(), "user32.dll") == 0;
    }
    EXPECT_TRUE(user32) << "the import table was not read";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: windows_program_tests PELQUIN_EXE [gtest options]\n");
        return 2;
    }
    g_program = wide(argv[1]);
    return RUN_ALL_TESTS();
}
