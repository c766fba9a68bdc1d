// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's message path, and the registry walk (GetKeyValue and the
// steps of StartSysInfo) against the in-memory Windows layer.
#include "fake_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace pelquin::platform {
namespace {

using testing::FakeMachine;
using testing::FakeRegistry;
using testing::kArchive;
using testing::RecordingSink;
using testing::StoredValue;

using namespace std::string_literals;

const std::string kKey = "SOFTWARE\\Pelquin Test";
const std::string kName = "Value";

struct LookupCase
{
    const char* name;
    bool keyExists;
    bool valueExists;
    StoredValue stored;
    std::string passedIn;
    bool found;
    std::string value;
};

std::string bytes(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}

const LookupCase kLookupCases[] = {
    {"StringWithItsNul",
     true,
     true,
     {kTypeString, "C:\\Tools\\msinfo32.exe\0"s},
     "",
     true,
     "C:\\Tools\\msinfo32.exe"},
    {"StringWithoutNul",
     true,
     true,
     {kTypeString, "C:\\Tools\\msinfo32.exe"},
     "",
     true,
     "C:\\Tools\\msinfo32.exe"},
    {"OnlyTheLastNulIsDropped", true, true, {kTypeString, "abc\0\0"s}, "", true, "abc\0"s},
    {"NulInsideIsKept", true, true, {kTypeString, "ab\0c"s}, "", true, "ab\0c"s},
    {"JustANul", true, true, {kTypeString, "\0"s}, "old", true, ""},
    {"StringReplacesPassedIn", true, true, {kTypeString, "new\0"s}, "old", true, "new"},
    {"LengthZero", true, true, {kTypeString, ""}, "old", false, ""},
    {"LengthZeroNumber", true, true, {kTypeNumber32, ""}, "", false, ""},
    {"MissingKey", false, false, {}, "old", false, ""},
    {"MissingValue", true, false, {}, "old", false, ""},
    {"Exactly1024BytesWithoutNul",
     true,
     true,
     {kTypeString, std::string(1024, 'x')},
     "",
     true,
     std::string(1024, 'x')},
    {"Exactly1024BytesWithNul",
     true,
     true,
     {kTypeString, std::string(1023, 'x') + '\0'},
     "",
     true,
     std::string(1023, 'x')},
    {"Over1024Bytes", true, true, {kTypeString, std::string(1025, 'x')}, "old", false, ""},
    // 0x00012A05 in registry byte order; the high zero byte is dropped
    // like a string's NUL, and no byte keeps a leading zero.
    {"Number", true, true, {kTypeNumber32, bytes({0x05, 0x2A, 0x01, 0x00})}, "", true, "&h12A5"},
    {"NumberAllBytes",
     true,
     true,
     {kTypeNumber32, bytes({0x78, 0x56, 0x34, 0x12})},
     "",
     true,
     "&h12345678"},
    {"NumberHighBytes",
     true,
     true,
     {kTypeNumber32, bytes({0xFF, 0x80, 0xC3, 0x9A})},
     "",
     true,
     "&h9AC380FF"},
    {"NumberZero", true, true, {kTypeNumber32, bytes({0, 0, 0, 0})}, "", true, "&h000"},
    {"NumberAfterPassedIn",
     true,
     true,
     {kTypeNumber32, bytes({0x05, 0x2A, 0x01, 0x00})},
     "7",
     true,
     "&h712A5"},
    {"ExpandableStringIsFoundEmpty",
     true,
     true,
     {kTypeExpandString, "%ProgramFiles%\\msinfo32.exe\0"s},
     "",
     true,
     ""},
    {"ExpandableStringKeepsPassedIn",
     true,
     true,
     {kTypeExpandString, "%ProgramFiles%\\msinfo32.exe\0"s},
     "kept",
     true,
     "kept"},
    {"BinaryKeepsPassedIn", true, true, {3, bytes({1, 2, 3})}, "kept", true, "kept"},
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

class GetKeyValueTest : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey)
{
    const LookupCase& c = GetParam();
    FakeRegistry registry;
    if (c.keyExists) {
        registry.addKey(RootKey::LocalMachine, kKey);
    }
    if (c.valueExists) {
        registry.setValue(RootKey::LocalMachine, kKey, kName, c.stored);
    }

    std::string value = c.passedIn;
    EXPECT_EQ(GetKeyValue(registry, RootKey::LocalMachine, kKey, kName, value), c.found);
    EXPECT_EQ(value, c.value);

    EXPECT_EQ(registry.opens(), c.keyExists ? 1 : 0);
    EXPECT_EQ(registry.closes(), registry.opens());
    EXPECT_EQ(registry.stillOpen(), 0);
    EXPECT_EQ(registry.badHandles(), 0);
    for (std::uint32_t access : registry.accessMasks()) {
        EXPECT_EQ(access, 0x20019u) << "the key is opened for reading only";
    }
    for (std::uint32_t size : registry.bufferSizes()) {
        EXPECT_EQ(size, 1024u);
    }
    EXPECT_FALSE(registry.dirtyBuffer()) << "the buffer starts all NUL";
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetKeyValue, LooksUnderTheRootItIsGiven)
{
    FakeRegistry registry;
    registry.setValue(RootKey::CurrentUser, kKey, kName, {kTypeString, "user\0"s});
    registry.setValue(RootKey::LocalMachine, kKey, kName, {kTypeString, "machine\0"s});

    std::string value;
    ASSERT_TRUE(GetKeyValue(registry, RootKey::CurrentUser, kKey, kName, value));
    EXPECT_EQ(value, "user");
    value.clear();
    ASSERT_TRUE(GetKeyValue(registry, RootKey::LocalMachine, kKey, kName, value));
    EXPECT_EQ(value, "machine");
    EXPECT_EQ(registry.stillOpen(), 0);
}

TEST(GetKeyValue, TellsAnEmptyValueFromAMissingOne)
{
    FakeRegistry registry;
    registry.setValue(RootKey::LocalMachine, kKey, "Empty", {kTypeString, ""});
    std::string value;
    EXPECT_EQ(lookUpKeyValue(registry, RootKey::LocalMachine, kKey, "Empty", value),
              KeyLookup::EmptyData);
    EXPECT_EQ(lookUpKeyValue(registry, RootKey::LocalMachine, kKey, "Absent", value),
              KeyLookup::Missing);
    EXPECT_EQ(lookUpKeyValue(registry, RootKey::LocalMachine, "SOFTWARE\\Absent", kName, value),
              KeyLookup::Missing);
    EXPECT_EQ(registry.stillOpen(), 0);
}

// Windows attribute bits.
constexpr std::uint32_t kReadOnly = 0x1;
constexpr std::uint32_t kNormal = 0x80;

TEST(FileAttributes, OnlyOrdinaryFilesCount)
{
    struct Case
    {
        const char* name;
        std::uint32_t attributes;
        bool ordinary;
    };
    const Case cases[] = {
        {"archive", kArchive, true},
        {"normal", kNormal, true},
        {"read-only", kReadOnly | kArchive, true},
        {"no attribute bits", 0, true},
        {"hidden", kAttributeHidden | kArchive, false},
        {"system", kAttributeSystem | kArchive, false},
        {"hidden system", kAttributeHidden | kAttributeSystem, false},
        {"folder", kAttributeDirectory, false},
        {"device", kAttributeDevice, false},
        {"absent", kInvalidAttributes, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOrdinaryFileAttributes(c.attributes), c.ordinary) << c.name;
    }
}

TEST(ProgramPath, OnlyAbsolutePathsToAnExeAreStarted)
{
    struct Case
    {
        const char* path;
        bool absolute;
        bool startable;
    };
    const Case cases[] = {
        {"C:\\Windows\\System32\\msinfo32.exe", true, true},
        {"c:\\tools\\MSINFO32.EXE", true, true},
        {"D:\\Sys Info & (x86) %PATH%\\msinfo32.Exe", true, true},
        {"C:\\ｼｽﾃﾑ情報\\表示\\msinfo32.exe", true, true},
        {"\\\\server\\share\\msinfo32.exe", true, true},
        {"\\\\server\\share", true, false},
        {"C:\\", true, false},
        {"C:\\Tools", true, false},
        {"C:\\Tools\\x.bat", true, false},
        {"C:\\Tools\\x.cmd", true, false},
        {"C:\\Tools\\x.com", true, false},
        {"C:\\Tools\\msinfo32.exe.", true, false},
        {"C:\\Tools\\msinfo32.exe ", true, false},
        {"C:\\Tools\\msinfo32.exe\\", true, false},
        {"C:\\Tools\\msinfo32", true, false},
        {"msinfo32.exe", false, false},
        {".\\msinfo32.exe", false, false},
        {"..\\msinfo32.exe", false, false},
        {"Tools\\msinfo32.exe", false, false},
        {".", false, false},
        {"C:msinfo32.exe", false, false},
        {"C:", false, false},
        {"\\Tools\\msinfo32.exe", false, false},
        {"C:/Tools/msinfo32.exe", false, false},
        {"1:\\Tools\\msinfo32.exe", false, false},
        {"\\\\server", false, false},
        {"\\\\server\\", false, false},
        {"\\\\\\share\\msinfo32.exe", false, false},
        {"\\\\.\\C:\\msinfo32.exe", false, false},
        {"\\\\?\\C:\\msinfo32.exe", false, false},
        {"\"C:\\Tools\\msinfo32.exe\"", false, false},
        {"C:\\Tools\\msinfo32.exe\" /x", false, false},
        {"C:\\Tools\\a|b.exe", false, false},
        {"C:\\Tools\\a>b.exe", false, false},
        {"C:\\Tools\\a<b.exe", false, false},
        {"C:\\Tools\\*.exe", false, false},
        {"C:\\Tools\\a?.exe", false, false},
        {"C:\\Tools\\readme.txt:msinfo32.exe", false, false},
        {"C:\\Tools\\a\tb.exe", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAbsoluteWindowsPath(c.path), c.absolute) << c.path;
        EXPECT_EQ(isStartableProgramPath(c.path), c.startable) << c.path;
    }
    // A NUL inside the text ends a Windows name early.
    EXPECT_FALSE(isStartableProgramPath("C:\\Tools\\x.bat\0.exe"s));
}

// The launcher's one failure path, whichever way the tool is found.

class StubTool final : public SystemInformation
{
public:
    enum class Outcome
    {
        Starts,
        Unavailable,
        Throws,
    };
    explicit StubTool(Outcome outcome) : m_outcome(outcome) {}
    bool start() override
    {
        ++starts;
        if (m_outcome == Outcome::Throws) {
            throw std::runtime_error("no process");
        }
        return m_outcome == Outcome::Starts;
    }
    int starts = 0;

private:
    Outcome m_outcome;
};

TEST(StartSysInfo, ShowsTheMessageOnceWhenTheToolDoesNotStart)
{
    const std::pair<StubTool::Outcome, bool> cases[] = {
        {StubTool::Outcome::Starts, false},
        {StubTool::Outcome::Unavailable, true},
        {StubTool::Outcome::Throws, true},
    };
    for (const auto& [outcome, message] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        StubTool tool(outcome);
        RecordingSink sink;
        StartSysInfo(tool, sink, "Pelquin");
        EXPECT_EQ(tool.starts, 1);
        ASSERT_EQ(sink.messages().size(), message ? 1u : 0u);
        if (message) {
            EXPECT_EQ(sink.messages()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
            EXPECT_EQ(sink.messages()[0].title, "Pelquin");
        }
    }
}

// The registry walk.

const std::string kTitle = "Pelquin";
const std::string kFirstPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kFolderProgram = kFolder + "\\MSINFO32.EXE";

class ThrowingStarter final : public ProgramStarter
{
public:
    bool startProgram(std::string_view) override { throw std::runtime_error("no process"); }
};

struct LaunchCase
{
    const char* name;
    std::function<void(FakeMachine&)> setUp;
    std::vector<std::string> started; // every start attempted, in order
    bool message;
    bool secondLookup;
};

const LaunchCase kLaunchCases[] = {
    {"FirstValuePresent",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, kFirstPath + '\0'});
         s.files.addFile(kFirstPath, kArchive);
     },
     {kFirstPath},
     false,
     false},
    {"FirstValueWinsOverSecond",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, kFirstPath + '\0'});
         s.files.addFile(kFirstPath, kArchive);
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {kFirstPath},
     false,
     false},
    {"SecondValueWithTheProgram",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {kFolderProgram},
     false,
     true},
    {"FirstKeyWithoutItsValue",
     [](FakeMachine& s) {
         s.registry.addKey(RootKey::LocalMachine, std::string(kSysInfoPathKey));
         s.setSecond({kTypeString, kFolder});
         s.files.addFile(kFolderProgram, kNormal);
     },
     {kFolderProgram},
     false,
     true},
    {"SecondValueWithoutTheProgram",
     [](FakeMachine& s) { s.setSecond({kTypeString, kFolder + '\0'}); },
     {},
     true,
     true},
    {"SecondValueWithAHiddenProgram",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kAttributeHidden | kArchive);
     },
     {},
     true,
     true},
    {"SecondValueWithASystemProgram",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kAttributeSystem | kArchive);
     },
     {},
     true,
     true},
    {"SecondValueWithAFolderForTheProgram",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kAttributeDirectory);
     },
     {},
     true,
     true},
    {"NeitherValue", [](FakeMachine&) {}, {}, true, true},
    {"FirstValueExpandable",
     [](FakeMachine& s) {
         s.setFirst({kTypeExpandString, "%ProgramFiles%\\msinfo32.exe\0"s});
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {},
     true,
     false},
    {"FirstValueOfLengthZero",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, ""});
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {},
     true,
     false},
    {"FirstProgramFailsToStart",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, kFirstPath + '\0'});
         s.files.addFile(kFirstPath, kArchive);
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
         s.starter.breakProgram(kFirstPath);
     },
     {kFirstPath},
     true,
     false},
    {"SecondProgramFailsToStart",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
         s.starter.breakProgram(kFolderProgram);
     },
     {kFolderProgram},
     true,
     true},
    // A PATH value that is not an absolute path to an ordinary .exe file is a
    // failed start: nothing runs and MSINFO is not asked, though it names a
    // good folder.
    {"FirstValueRelativeName",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, "msinfo32.exe\0"s});
         s.files.addFile("msinfo32.exe", kArchive);
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {},
     true,
     false},
    {"FirstValueNamesACommandScript",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, "C:\\Tools\\x.bat\0"s});
         s.files.addFile("C:\\Tools\\x.bat", kArchive);
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {},
     true,
     false},
    {"FirstValueNamesAFolder",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, "C:\\Tools\\msinfo32.exe\0"s});
         s.files.addFile("C:\\Tools\\msinfo32.exe", kAttributeDirectory);
     },
     {},
     true,
     false},
    {"FirstValueNamesAMissingProgram",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, kFirstPath + '\0'});
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {},
     true,
     false},
    {"FirstValueQuoted",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, '"' + kFirstPath + "\"\0"s});
         s.files.addFile('"' + kFirstPath + '"', kArchive);
     },
     {},
     true,
     false},
    {"SecondValueRelativeFolder",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, ".\0"s});
         s.files.addFile(".\\MSINFO32.EXE", kArchive);
     },
     {},
     true,
     true},
    {"SecondValueFolderOnTheCurrentDrive",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, "\\Tools\0"s});
         s.files.addFile("\\Tools\\MSINFO32.EXE", kArchive);
     },
     {},
     true,
     true},
    {"SecondValueUncFolder",
     [](FakeMachine& s) {
         s.setSecond({kTypeString, "\\\\server\\tools\0"s});
         s.files.addFile("\\\\server\\tools\\MSINFO32.EXE", kArchive);
     },
     {"\\\\server\\tools\\MSINFO32.EXE"},
     false,
     true},
    {"FirstValueTooLong",
     [](FakeMachine& s) {
         s.setFirst({kTypeString, std::string(1100, 'x')});
         s.setSecond({kTypeString, kFolder + '\0'});
         s.files.addFile(kFolderProgram, kArchive);
     },
     {kFolderProgram},
     false,
     true},
};

void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartSysInfoTest : public ::testing::TestWithParam<LaunchCase>
{
};

TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessageOnce)
{
    const LaunchCase& c = GetParam();
    FakeMachine machine;
    c.setUp(machine);

    RecordingSink sink;
    RegistrySystemInformation tool(machine.services());
    StartSysInfo(tool, sink, kTitle);

    EXPECT_EQ(machine.starter.attempts(), c.started);
    if (c.message) {
        ASSERT_EQ(sink.messages().size(), 1u);
        EXPECT_EQ(sink.messages()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
        EXPECT_EQ(sink.messages()[0].title, kTitle);
    } else {
        EXPECT_TRUE(sink.messages().empty());
    }

    std::vector<std::string> lookups = {std::string(kSysInfoPathKey)};
    if (c.secondLookup) {
        lookups.emplace_back(kSysInfoFolderKey);
    }
    EXPECT_EQ(machine.registry.askedKeys(), lookups);
    EXPECT_EQ(machine.registry.stillOpen(), 0);
    EXPECT_EQ(machine.registry.badHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StartSysInfoTest, ::testing::ValuesIn(kLaunchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartSysInfo, AFailureThatThrowsEndsInTheMessage)
{
    FakeMachine machine;
    machine.setFirst({kTypeString, kFirstPath + '\0'});
    machine.files.addFile(kFirstPath, kArchive);
    ThrowingStarter starter;
    RecordingSink sink;
    RegistrySystemInformation tool({machine.registry, machine.files, starter});
    StartSysInfo(tool, sink, "Another Title");
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, kSysInfoUnavailableMessage);
    EXPECT_EQ(sink.messages()[0].title, "Another Title");
    EXPECT_EQ(machine.registry.stillOpen(), 0);
}

} // namespace
} // namespace pelquin::platform
