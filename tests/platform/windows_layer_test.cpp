// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real Windows layer: values this test writes to its own key under
// HKEY_CURRENT_USER, read back through the ANSI registry functions; the file
// test over real attributes; and starting a stand-in program.
#include "sys_info_win.h"

#include "fake_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <windows.h>

namespace pelquin::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string utf8(const fs::path& p)
{
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}

fs::path fromUtf8(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

// Every test gets its own key under HKEY_CURRENT_USER and its own folder,
// both removed afterwards.
class WindowsLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string unique =
            std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
        m_key = "Software\\Pelquin Tests\\" + unique;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, m_key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);

        m_folder = fs::temp_directory_path() / ("pelquin test " + unique);
        fs::create_directories(m_folder);
    }

    void TearDown() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, m_key.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, m_key.c_str());
        // Goes only once no other test's key is left under it.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Pelquin Tests");
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, ignored)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(m_folder, ignored);
    }

    // Writes raw bytes with the ANSI function, the sub-key given in the ANSI
    // code page's bytes.
    void setValue(const std::string& subKey, const std::string& name, DWORD type,
                  const std::string& data)
    {
        const std::string path = subKey.empty() ? m_key : m_key + "\\" + subKey;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, type,
                                 reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    static fs::path standIn()
    {
        std::wstring self(32768, L'\0');
        self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
        return fs::path(self).parent_path() / "pelquin_stand_in.exe";
    }

    // A copy of the stand-in program at p, with the given attributes.
    static void placeStandIn(const fs::path& p, DWORD attributes = FILE_ATTRIBUTE_ARCHIVE)
    {
        fs::create_directories(p.parent_path());
        fs::copy_file(standIn(), p, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(SetFileAttributesW(p.c_str(), attributes));
    }

    std::string m_key;
    fs::path m_folder;
};

// Sends HKEY_LOCAL_MACHINE lookups to the test's own key, so the launcher
// reads values the test wrote.
class RedirectingRegistry final : public Registry
{
public:
    RedirectingRegistry(Registry& inner, std::string base) : m_inner(inner), m_base(std::move(base))
    {
    }

    bool openKey(RootKey root, std::string_view keyPath, std::uint32_t access, Handle& key) override
    {
        if (root != RootKey::LocalMachine) {
            return m_inner.openKey(root, keyPath, access, key);
        }
        return m_inner.openKey(RootKey::CurrentUser, m_base + "\\" + std::string(keyPath), access,
                               key);
    }
    bool queryValue(Handle key, std::string_view valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& length) override
    {
        return m_inner.queryValue(key, valueName, type, buffer, length);
    }
    void closeKey(Handle key) override { m_inner.closeKey(key); }
    std::string toUtf8(std::string_view registryText) const override
    {
        return m_inner.toUtf8(registryText);
    }

private:
    Registry& m_inner;
    std::string m_base;
};

TEST_F(WindowsLayerTest, ReadsValuesWrittenThroughTheAnsiFunctions)
{
    struct Case
    {
        const char* name;
        DWORD type;
        std::optional<std::string> data; // none: the value is not written
        bool found;
        std::string value;
    };
    const std::string path =
        "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    const Case cases[] = {
        {"string with its NUL", REG_SZ, path + '\0', true, path},
        {"string without NUL", REG_SZ, path, true, path},
        {"just a NUL", REG_SZ, "\0"s, true, ""},
        {"empty", REG_SZ, "", false, ""},
        {"1023 characters and NUL", REG_SZ, std::string(1023, 'x') + '\0', true,
         std::string(1023, 'x')},
        {"over 1024 bytes", REG_SZ, std::string(1500, 'x') + '\0', false, ""},
        {"expandable string", REG_EXPAND_SZ, "%ProgramFiles%\\msinfo32.exe\0"s, true, ""},
        {"32-bit number", REG_DWORD, "\x05\x2A\x01\x00"s, true, "&h12A5"},
        {"missing value", REG_SZ, std::nullopt, false, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string name = "value " + std::to_string(i);
        if (c.data) {
            setValue("", name, c.type, *c.data);
        }
        std::string value;
        EXPECT_EQ(GetKeyValue(windowsServices().registry, RootKey::CurrentUser, m_key, name, value),
                  c.found)
            << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST_F(WindowsLayerTest, FailedLookupsEmptyTheValue)
{
    setValue("", "empty", REG_SZ, "");
    struct Case
    {
        const char* name;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {"missing key", m_key + "\\absent", "PATH"},
        {"missing value", m_key, "PATH"},
        {"empty value", m_key, "empty"},
    };
    for (const Case& c : cases) {
        std::string value = "passed in";
        EXPECT_FALSE(
            GetKeyValue(windowsServices().registry, RootKey::CurrentUser, c.key, c.value, value))
            << c.name;
        EXPECT_EQ(value, "") << c.name;
    }
}

// Needs a process whose ANSI code page is 932, which Wine takes from the
// locale: ctest runs this once more with LC_ALL=ja_JP.UTF-8 and
// PELQUIN_REQUIRE_CP932 set, and there a skip would be a failure.
TEST_F(WindowsLayerTest, JapaneseTextUnderTheJapaneseCodePage)
{
    if (GetACP() != 932) {
        if (std::getenv("PELQUIN_REQUIRE_CP932") != nullptr) {
            FAIL() << "the ANSI code page is " << GetACP() << ", not 932";
        }
        GTEST_SKIP() << "the ANSI code page is " << GetACP()
                     << ", not 932: run with LC_ALL=ja_JP.UTF-8";
    }
    // ソフト, ｼｽﾃﾑ情報 and C:\ｼｽﾃﾑ情報\表示\msinfo32.exe in CP932 bytes; ソ and 表
    // end in 0x5C, the backslash byte.
    const std::string subKey = "\x83\x5C\x83\x74\x83\x67";
    const std::string name = "\xBC\xBD\xC3\xD1\x8F\xEE\x95\xF1";
    const std::string data = "C:\\\xBC\xBD\xC3\xD1\x8F\xEE\x95\xF1\\\x95\x5C\x8E\xA6"
                             "\\msinfo32.exe"s +
                             '\0';
    setValue(subKey, name, REG_SZ, data);

    std::string value;
    ASSERT_TRUE(GetKeyValue(windowsServices().registry, RootKey::CurrentUser, m_key + "\\ソフト",
                            "ｼｽﾃﾑ情報", value));
    EXPECT_EQ(value, "C:\\ｼｽﾃﾑ情報\\表示\\msinfo32.exe");
}

TEST_F(WindowsLayerTest, FileTestAcceptsOrdinaryFilesOnly)
{
    struct Case
    {
        const char* name;
        std::optional<DWORD> attributes; // none: a folder
        bool ordinary;
    };
    const Case cases[] = {
        {"archive", FILE_ATTRIBUTE_ARCHIVE, true},
        {"normal", FILE_ATTRIBUTE_NORMAL, true},
        {"read-only", FILE_ATTRIBUTE_READONLY, true},
        {"hidden", FILE_ATTRIBUTE_HIDDEN, false},
        {"system", FILE_ATTRIBUTE_SYSTEM, false},
        {"hidden and system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
        {"folder", std::nullopt, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const fs::path p = m_folder / ("case " + std::to_string(i)) / "MSINFO32.EXE";
        if (c.attributes) {
            fs::create_directories(p.parent_path());
            std::ofstream(p) << "x";
            const std::string ansi = utf8(p); // an ASCII path, the same in any code page
            ASSERT_TRUE(SetFileAttributesA(ansi.c_str(), *c.attributes)) << c.name;
            // NORMAL only means "no other attribute" and is never read back.
            const DWORD kept = *c.attributes & ~DWORD{FILE_ATTRIBUTE_NORMAL};
            ASSERT_EQ(GetFileAttributesA(ansi.c_str()) & kept, kept)
                << c.name << ": the file system did not keep the attributes";
        } else {
            fs::create_directories(p);
        }
        EXPECT_EQ(windowsServices().files.isOrdinaryFile(utf8(p)), c.ordinary) << c.name;
    }
    EXPECT_FALSE(windowsServices().files.isOrdinaryFile(utf8(m_folder / "absent.exe")));
}

bool waitForMarker(const fs::path& program, std::string& commandLine)
{
    const fs::path marker = program.wstring() + L".started";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(marker)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(marker, std::ios::binary);
    commandLine.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

TEST_F(WindowsLayerTest, StartSysInfoFindsTheProgramThroughTheRegistry)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> first;   // PATH: a path under the test folder
        std::optional<std::string> second;  // MSINFO: a folder under the test folder
        std::optional<std::string> program; // where the stand-in is placed
        DWORD attributes;
        bool started;
    };
    // Folder names a command interpreter would take apart.
    const Case cases[] = {
        {"first value names the program",
         "sys info & (x86) %PATH%\\stand-in one.exe",
         {},
         "sys info & (x86) %PATH%\\stand-in one.exe",
         FILE_ATTRIBUTE_ARCHIVE,
         true},
        {"first value names a missing program", "nowhere\\msinfo32.exe", "msinfo",
         "msinfo\\MSINFO32.EXE", FILE_ATTRIBUTE_ARCHIVE, false},
        {"second value's folder holds the program",
         {},
         "shared tools ^ msinfo",
         "shared tools ^ msinfo\\MSINFO32.EXE",
         FILE_ATTRIBUTE_ARCHIVE,
         true},
        {"second value's program is hidden",
         {},
         "hidden",
         "hidden\\MSINFO32.EXE",
         FILE_ATTRIBUTE_HIDDEN,
         false},
        {"second value's program is a system file",
         {},
         "system",
         "system\\MSINFO32.EXE",
         FILE_ATTRIBUTE_SYSTEM,
         false},
        {"second value's folder without the program", {}, "empty", {}, 0, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path base = m_folder / ("case " + std::to_string(i));
        const std::string caseKey = m_key + "\\case " + std::to_string(i);
        if (c.first) {
            setValue("case " + std::to_string(i) + "\\" + std::string(kSysInfoPathKey), "PATH",
                     REG_SZ, utf8(base / *c.first) + '\0');
        }
        if (c.second) {
            fs::create_directories(base / *c.second);
            setValue("case " + std::to_string(i) + "\\" + std::string(kSysInfoFolderKey), "MSINFO",
                     REG_SZ, utf8(base / *c.second) + '\0');
        }
        std::optional<fs::path> program;
        if (c.program) {
            program = base / *c.program;
            placeStandIn(*program, c.attributes);
        }

        RedirectingRegistry registry(windowsServices().registry, caseKey);
        const RegistryServices services = windowsServices();
        RegistrySystemInformation tool({registry, services.files, services.starter});
        testing::RecordingSink sink;
        StartSysInfo(tool, sink, "Pelquin");

        if (c.started) {
            EXPECT_TRUE(sink.messages().empty());
            std::string commandLine;
            ASSERT_TRUE(waitForMarker(*program, commandLine)) << "the stand-in never ran";
            EXPECT_EQ(commandLine, "\"" + utf8(*program) + "\"");
        } else {
            ASSERT_EQ(sink.messages().size(), 1u);
            EXPECT_EQ(sink.messages()[0].text, kSysInfoUnavailableMessage);
            EXPECT_EQ(sink.messages()[0].title, "Pelquin");
            if (program) {
                EXPECT_FALSE(fs::exists(program->wstring() + L".started"));
            }
        }
    }
}

// Makes folder the current folder for the life of the object.
class CurrentFolder
{
public:
    explicit CurrentFolder(const fs::path& folder) : m_previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~CurrentFolder()
    {
        std::error_code ignored;
        fs::current_path(m_previous, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path m_previous;
};

bool markerExists(const fs::path& program)
{
    return fs::exists(program.wstring() + L".started");
}

// Programs planted where a careless start would find them: a System
// Information stand-in and a command script in the current folder, and a
// stand-in in the folder the second value names. None of them may run unless
// the first value names it by its absolute path.
TEST_F(WindowsLayerTest, StartSysInfoRunsOnlyAnAbsolutePathToAProgram)
{
    const fs::path current = m_folder / "current";
    const fs::path plant = current / "msinfo32.exe";
    placeStandIn(plant);
    const fs::path script = current / "x.bat";
    std::ofstream(script, std::ios::binary) << "@echo off\r\necho ran> \"%~f0.started\"\r\n";
    const fs::path secondFolder = m_folder / "second";
    const fs::path secondProgram = secondFolder / "MSINFO32.EXE";
    placeStandIn(secondProgram);
    const fs::path elsewhere = m_folder / "elsewhere" / "msinfo32.exe";
    placeStandIn(elsewhere);
    CurrentFolder inCurrent(current);

    struct Case
    {
        const char* name;
        std::optional<std::string> first;  // PATH
        std::optional<std::string> second; // MSINFO
        std::optional<fs::path> runs;      // the program that must run
    };
    const Case cases[] = {
        {"a bare program name", "msinfo32.exe", utf8(secondFolder), {}},
        {"a name relative to the current folder", ".\\msinfo32.exe", utf8(secondFolder), {}},
        {"a name on the current drive", "C:msinfo32.exe", utf8(secondFolder), {}},
        {"an absolute path to a command script", utf8(script), utf8(secondFolder), {}},
        {"an absolute path to a folder", utf8(current), utf8(secondFolder), {}},
        {"the current folder as the second value", {}, ".", {}},
        {"a folder relative to the current one", {}, "..\\current", {}},
        // Waited for before the plants are looked at, so a plant started by
        // mistake above has had as long to show as this one took.
        {"an absolute path to a program elsewhere", utf8(elsewhere), {}, elsewhere},
        {"an absolute path to the planted program", utf8(plant), {}, plant},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string caseName = "plant case " + std::to_string(i);
        if (c.first) {
            setValue(caseName + "\\" + std::string(kSysInfoPathKey), "PATH", REG_SZ,
                     *c.first + '\0');
        }
        if (c.second) {
            setValue(caseName + "\\" + std::string(kSysInfoFolderKey), "MSINFO", REG_SZ,
                     *c.second + '\0');
        }
        RedirectingRegistry registry(windowsServices().registry, m_key + "\\" + caseName);
        const RegistryServices services = windowsServices();
        RegistrySystemInformation tool({registry, services.files, services.starter});
        testing::RecordingSink sink;
        StartSysInfo(tool, sink, "Pelquin");

        if (c.runs) {
            EXPECT_TRUE(sink.messages().empty());
            std::string commandLine;
            EXPECT_TRUE(waitForMarker(*c.runs, commandLine)) << "the stand-in never ran";
            EXPECT_EQ(commandLine, "\"" + utf8(*c.runs) + "\"");
        } else {
            // Every case is tried, so a failure names each start that should not be.
            EXPECT_EQ(sink.messages().size(), 1u) << "something was started";
            if (!sink.messages().empty()) {
                EXPECT_EQ(sink.messages()[0].text, kSysInfoUnavailableMessage);
            }
        }
        if (c.runs == elsewhere) {
            EXPECT_FALSE(markerExists(plant)) << "the planted msinfo32.exe ran";
            EXPECT_FALSE(markerExists(script)) << "the command script ran";
            EXPECT_FALSE(markerExists(secondProgram)) << "the second value was looked up";
        }
    }
}

TEST_F(WindowsLayerTest, StarterTakesThePathAsTheProgram)
{
    const fs::path japanese = m_folder / fromUtf8("ｼｽﾃﾑ情報 (x86) & más") / "stand-in.exe";
    placeStandIn(japanese);
    const fs::path text = m_folder / "readme.txt";
    std::ofstream(text) << "not a program";
    // Neither a script nor a name found in the current folder, though
    // CreateProcess would run both.
    const fs::path script = m_folder / "run.cmd";
    std::ofstream(script, std::ios::binary) << "@echo off\r\necho ran> \"%~f0.started\"\r\n";
    const fs::path relative = m_folder / "relative.exe";
    placeStandIn(relative);

    ProgramStarter& starter = windowsServices().starter;
    EXPECT_FALSE(starter.startProgram(utf8(text)));
    EXPECT_FALSE(starter.startProgram(utf8(m_folder)));
    EXPECT_FALSE(starter.startProgram(utf8(m_folder / "absent.exe")));
    EXPECT_FALSE(starter.startProgram(""));
    EXPECT_FALSE(starter.startProgram(utf8(script)));
    {
        CurrentFolder inFolder(m_folder);
        EXPECT_FALSE(starter.startProgram("relative.exe"));
        EXPECT_FALSE(starter.startProgram(".\\relative.exe"));
    }

    EXPECT_TRUE(starter.startProgram(utf8(japanese)));
    std::string commandLine;
    ASSERT_TRUE(waitForMarker(japanese, commandLine));
    EXPECT_EQ(commandLine, "\"" + utf8(japanese) + "\"");
    // They had as long to show as the stand-in took.
    EXPECT_FALSE(markerExists(script)) << "the command script ran";
    EXPECT_FALSE(markerExists(relative)) << "the program in the current folder ran";
}

} // namespace
} // namespace pelquin::platform
