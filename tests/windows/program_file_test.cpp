// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pelquin.exe as Windows sees the file: the version information of Explorer's
// file properties, the icon of Explorer, the task bar and Alt+Tab in every
// drawn size, a windowed program that needs no DLL beside it, and the
// application manifest that the loader reads when it starts the program.
//
//   windows_program_tests PELQUIN_EXE [gtest options]
#include "pelquin_identity.h"

#include <gtest/gtest.h>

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

// A program file's bytes and PE headers, read from the file itself as the
// loader reads them.
class PeFile
{
public:
    explicit PeFile(const std::wstring& path)
    {
        std::ifstream file(path.c_str(), std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (m_bytes.size() < sizeof(IMAGE_DOS_HEADER))
            return;
        IMAGE_DOS_HEADER dos;
        std::memcpy(&dos, m_bytes.data(), sizeof dos);
        if (static_cast<std::size_t>(dos.e_lfanew) + sizeof m_nt > m_bytes.size())
            return;
        std::memcpy(&m_nt, m_bytes.data() + dos.e_lfanew, sizeof m_nt);
        m_sections = static_cast<std::size_t>(dos.e_lfanew) +
                     offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                     m_nt.FileHeader.SizeOfOptionalHeader;
        m_valid = m_nt.Signature == IMAGE_NT_SIGNATURE &&
                  m_nt.OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC &&
                  m_sections + m_nt.FileHeader.NumberOfSections * sizeof(IMAGE_SECTION_HEADER) <=
                      m_bytes.size();
    }

    bool valid() const { return m_valid; }
    WORD subsystem() const { return m_nt.OptionalHeader.Subsystem; }
    std::size_t size() const { return m_bytes.size(); }
    const char* at(std::size_t offset) const { return m_bytes.data() + offset; }

    IMAGE_DATA_DIRECTORY directory(int entry) const
    {
        return m_nt.OptionalHeader.DataDirectory[entry];
    }

    // Where an address of the loaded image lies in the file; size() when in no section.
    std::size_t fileOffset(DWORD rva) const
    {
        for (WORD i = 0; i < m_nt.FileHeader.NumberOfSections; ++i) {
            IMAGE_SECTION_HEADER section;
            std::memcpy(&section, at(m_sections + i * sizeof section), sizeof section);
            if (rva >= section.VirtualAddress &&
                rva < section.VirtualAddress + section.SizeOfRawData)
                return rva - section.VirtualAddress + section.PointerToRawData;
        }
        return size();
    }

    // A 32-bit little-endian word at a file offset; 0 past the end.
    DWORD word(std::size_t offset) const
    {
        DWORD value = 0;
        if (offset + sizeof value <= size())
            std::memcpy(&value, at(offset), sizeof value);
        return value;
    }

private:
    std::vector<char> m_bytes;
    IMAGE_NT_HEADERS64 m_nt{};
    std::size_t m_sections = 0;
    bool m_valid = false;
};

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
    const PeFile pe(path);
    if (!pe.valid())
        return result;
    result.subsystem = pe.subsystem();
    const IMAGE_DATA_DIRECTORY table = pe.directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (std::size_t at = pe.fileOffset(table.VirtualAddress);
         at + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= pe.size(); at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR descriptor;
        std::memcpy(&descriptor, pe.at(at), sizeof descriptor);
        if (descriptor.Name == 0)
            break;
        const std::size_t name = pe.fileOffset(descriptor.Name);
        if (name < pe.size())
            result.dlls.emplace_back(pe.at(name));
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

// One resource of a program file, as its resource directory lists it.
struct Resource
{
    DWORD name = 0; // a number, or a text's offset with the high bit set
    DWORD language = 0;
    std::string data;
};

// Every resource of one numbered type, through the resource directory's three
// levels (type, name, language) as the loader walks them.
std::vector<Resource> readResources(const PeFile& pe, WORD type)
{
    std::vector<Resource> found;
    if (!pe.valid())
        return found;
    const std::size_t root =
        pe.fileOffset(pe.directory(IMAGE_DIRECTORY_ENTRY_RESOURCE).VirtualAddress);
    // A directory's entries, each a name or number and an offset from the root,
    // whose high bit says that it leads to a directory of the next level.
    struct Entry
    {
        DWORD id;
        DWORD offset;
        bool directory() const { return (offset & IMAGE_RESOURCE_DATA_IS_DIRECTORY) != 0; }
        DWORD below() const { return offset & ~IMAGE_RESOURCE_DATA_IS_DIRECTORY; }
    };
    const auto entries = [&pe, root](DWORD offset) {
        std::vector<Entry> list;
        IMAGE_RESOURCE_DIRECTORY directory;
        const std::size_t at = root + offset;
        if (root >= pe.size() || at + sizeof directory > pe.size())
            return list;
        std::memcpy(&directory, pe.at(at), sizeof directory);
        const std::size_t count = directory.NumberOfNamedEntries + directory.NumberOfIdEntries;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = at + sizeof directory + i * 2 * sizeof(DWORD);
            list.push_back({pe.word(entry), pe.word(entry + sizeof(DWORD))});
        }
        return list;
    };
    for (const Entry& types : entries(0)) {
        if (types.id != type || !types.directory())
            continue;
        for (const Entry& name : entries(types.below())) {
            for (const Entry& language :
                 name.directory() ? entries(name.below()) : std::vector<Entry>{}) {
                if (language.directory())
                    continue;
                // IMAGE_RESOURCE_DATA_ENTRY: the data's address in the image, its size.
                const std::size_t leaf = root + language.offset;
                const std::size_t data = pe.fileOffset(pe.word(leaf));
                const DWORD size = pe.word(leaf + sizeof(DWORD));
                if (data + size <= pe.size())
                    found.push_back({name.id, language.id, std::string(pe.at(data), size)});
            }
        }
    }
    return found;
}

// The XML without its comments, which may talk about any element.
std::string withoutComments(std::string xml)
{
    for (auto start = xml.find("<!--"); start != std::string::npos; start = xml.find("<!--")) {
        const auto end = xml.find("-->", start);
        xml.erase(start, end == std::string::npos ? std::string::npos : end + 3 - start);
    }
    return xml;
}

TEST(ProgramFile, CarriesOneLanguageNeutralManifestThatLeavesTheCodePageAlone)
{
    const PeFile pe(g_program);
    ASSERT_TRUE(pe.valid());
    // Two would mean a default manifest of the toolchain beside the program's own.
    const std::vector<Resource> manifests = readResources(pe, 24 /* RT_MANIFEST */);
    ASSERT_EQ(manifests.size(), 1u);
    const Resource& manifest = manifests.front();
    // The one Windows reads when it starts a program (CREATEPROCESS_MANIFEST_RESOURCE_ID).
    EXPECT_EQ(manifest.name, 1u);
    EXPECT_EQ(manifest.language, static_cast<DWORD>(MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)));
    EXPECT_EQ(manifest.data.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u)
        << manifest.data.substr(0, 80);
    // The registry texts are read through the system's ANSI code page: the
    // manifest must not replace it (with UTF-8 or anything else).
    EXPECT_EQ(withoutComments(manifest.data).find("activeCodePage"), std::string::npos);
}

TEST(ProgramFile, VersionAndIconResourcesAreJapanese)
{
    const PeFile pe(g_program);
    ASSERT_TRUE(pe.valid());
    const DWORD japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    ASSERT_EQ(japanese, 0x0411u);
    const std::pair<WORD, const char*> types[] = {
        {16, "RT_VERSION"},
        {14, "RT_GROUP_ICON"},
        {3, "RT_ICON"},
    };
    for (const auto& [type, name] : types) {
        const std::vector<Resource> resources = readResources(pe, type);
        ASSERT_FALSE(resources.empty()) << "no " << name;
        for (const Resource& resource : resources) {
            EXPECT_EQ(resource.language, japanese)
                << name << " " << resource.name << " is kept under language " << std::hex
                << resource.language;
        }
    }
}

// The manifest as Windows' own reader understands it: an activation context
// made from the program file's manifest resource, as the loader makes one
// when it starts the program.
class ProgramManifest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = g_program.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1); // CREATEPROCESS_MANIFEST_RESOURCE_ID
        m_context = CreateActCtxW(&request);
        ASSERT_NE(m_context, INVALID_HANDLE_VALUE)
            << "the manifest does not read, error " << GetLastError();
    }

    void TearDown() override
    {
        if (m_context != INVALID_HANDLE_VALUE)
            ReleaseActCtx(m_context);
    }

    // Information of one class, into storage aligned for its structure; empty
    // when the query fails. `written` receives the number of bytes it filled.
    std::vector<ULONGLONG> query(ACTIVATION_CONTEXT_INFO_CLASS what, DWORD* index = nullptr,
                                 SIZE_T* written = nullptr) const
    {
        std::vector<ULONGLONG> buffer(512);
        SIZE_T filled = 0;
        if (!QueryActCtxW(0, m_context, index, what, buffer.data(),
                          buffer.size() * sizeof buffer.front(), &filled))
            buffer.clear();
        if (written != nullptr)
            *written = filled;
        return buffer;
    }

    // A windowsSettings value, or the error that it is missing.
    struct Setting
    {
        bool found;
        std::wstring value;
        DWORD error;
    };
    Setting setting(const wchar_t* nameSpace, const wchar_t* name) const
    {
        std::wstring value(256, L'\0');
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, m_context, nameSpace, name, value.data(), value.size(),
                                  &written))
            return {false, {}, GetLastError()};
        value.resize(written > 0 ? written - 1 : 0);
        return {true, value, ERROR_SUCCESS};
    }

    HANDLE m_context = INVALID_HANDLE_VALUE;
};

TEST_F(ProgramManifest, RunsWithTheRightsOfWhoeverStartsIt)
{
    const std::vector<ULONGLONG> buffer = query(RunlevelInformationInActivationContext);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const auto* level =
        reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(buffer.data());
    EXPECT_EQ(level->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level->UiAccess, 0u);
}

// The supported systems a compatibility query lists. Windows 10 1903 and later (and
// Wine) give each element its highest tested version too, which MinGW-w64's
// COMPATIBILITY_CONTEXT_ELEMENT leaves out; the size written tells the two apart.
std::vector<GUID> supportedSystems(const std::vector<ULONGLONG>& buffer, SIZE_T written)
{
    struct Element
    {
        GUID id;
        ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    };
    struct ElementWithVersion
    {
        GUID id;
        ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
        ULONGLONG maxVersionTested;
    };
    std::vector<GUID> systems;
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    const auto collect = [&](auto element, std::size_t first) {
        for (DWORD i = 0; i < count; ++i) {
            std::memcpy(&element,
                        reinterpret_cast<const char*>(buffer.data()) + first + i * sizeof element,
                        sizeof element);
            if (element.type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS)
                systems.push_back(element.id);
        }
    };
    if (written == alignof(ElementWithVersion) + count * sizeof(ElementWithVersion))
        collect(ElementWithVersion{}, alignof(ElementWithVersion));
    else if (written == sizeof count + count * sizeof(Element))
        collect(Element{}, sizeof count);
    return systems;
}

TEST_F(ProgramManifest, IsWrittenForWindows10And11Only)
{
    SIZE_T written = 0;
    const std::vector<ULONGLONG> buffer =
        query(CompatibilityInformationInActivationContext, nullptr, &written);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const std::vector<GUID> systems = supportedSystems(buffer, written);
    // Windows 10 and Windows 11 share one identifier.
    const GUID windows10{
        0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    ASSERT_EQ(systems.size(), 1u) << written << " bytes of compatibility information";
    EXPECT_TRUE(IsEqualGUID(systems.front(), windows10));
}

TEST_F(ProgramManifest, IsPerMonitorDpiAwareAsQtSetsItself)
{
    // Qt's windows platform plugin asks for DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2.
    const Setting awareness =
        setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness");
    ASSERT_TRUE(awareness.found) << "error " << awareness.error;
    EXPECT_EQ(narrow(awareness.value), "PerMonitorV2");
    // The older element, read by Windows before 10 1607, would set another level there.
    const Setting older =
        setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware");
    EXPECT_FALSE(older.found) << narrow(older.value);
    EXPECT_EQ(older.error, static_cast<DWORD>(ERROR_SXS_KEY_NOT_FOUND));
}

TEST_F(ProgramManifest, NamesTheProgramAndItsVersion)
{
    DWORD root = 1; // the program's own manifest comes first
    const std::vector<ULONGLONG> buffer =
        query(AssemblyDetailedInformationInActivationContext, &root);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const auto* assembly =
        reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
    ASSERT_NE(assembly->lpAssemblyEncodedAssemblyIdentity, nullptr);
    const std::string identity = narrow(assembly->lpAssemblyEncodedAssemblyIdentity);
    const std::string title = pelquin::identity::kTitle;
    const std::string version = pelquin::identity::kVersion;
    EXPECT_EQ(identity.rfind(title + ",", 0), 0u) << identity;
    EXPECT_NE(identity.find("version=\"" + version + ".0\""), std::string::npos) << identity;
    EXPECT_NE(identity.find("processorArchitecture=\"amd64\""), std::string::npos) << identity;
    EXPECT_NE(identity.find("type=\"win32\""), std::string::npos) << identity;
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
