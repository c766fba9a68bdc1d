// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real POSIX layer: finding a desktop system-information program on
// PATH and starting it without a shell, and the launcher over them.
#include "sys_info.h"
#include "sys_info_posix.h"

#include "fake_services.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelquin::platform {
namespace {

namespace fs = std::filesystem;

// Saves and restores PATH and the current folder around each test and gives
// it a scratch folder of its own.
class PosixLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_hadPath = path != nullptr;
        m_savedPath = m_hadPath ? path : "";
        m_savedCwd = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "pelquin-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }

    void TearDown() override
    {
        if (m_hadPath) {
            setenv("PATH", m_savedPath.c_str(), 1);
        } else {
            unsetenv("PATH");
        }
        fs::current_path(m_savedCwd);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path folder(const std::string& name)
    {
        const fs::path p = m_root / name;
        fs::create_directories(p);
        return p;
    }

    static void writeFile(const fs::path& p, const std::string& text, fs::perms perms)
    {
        {
            std::ofstream out(p, std::ios::binary);
            out << text;
        }
        fs::permissions(p, perms);
    }

    static void writeProgram(const fs::path& p, const std::string& body = "exit 0\n")
    {
        writeFile(p, "#!/bin/sh\n" + body, fs::perms::owner_all | fs::perms::group_read);
    }

    static std::string sysInfoPath()
    {
        const std::string program = findSysInfoProgram();
        return program.empty() ? "(not found)" : program;
    }

    fs::path m_root;

private:
    bool m_hadPath = false;
    std::string m_savedPath;
    fs::path m_savedCwd;
};

enum class Kind
{
    Program,
    PlainFile,
    Folder,
};

struct Entry
{
    const char* folder;
    const char* name;
    Kind kind;
};

struct FindCase
{
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::string> path; // folder names; "=" prefix means verbatim
    std::string expected;          // folder/name under the root, or empty for none
};

TEST_F(PosixLayerTest, FindsTheFirstWellKnownProgramOnPath)
{
    const std::vector<FindCase> cases = {
        {"one program", {{"a", "kinfocenter", Kind::Program}}, {"a"}, "a/kinfocenter"},
        {"list order beats PATH order",
         {{"a", "kinfocenter", Kind::Program}, {"b", "hardinfo", Kind::Program}},
         {"a", "b"},
         "b/hardinfo"},
        {"hardinfo2 before hardinfo",
         {{"a", "hardinfo", Kind::Program}, {"a", "hardinfo2", Kind::Program}},
         {"a"},
         "a/hardinfo2"},
        {"earlier PATH folder wins",
         {{"a", "cpu-x", Kind::Program}, {"b", "cpu-x", Kind::Program}},
         {"b", "a"},
         "b/cpu-x"},
        {"not executable is passed over",
         {{"a", "hardinfo", Kind::PlainFile}, {"b", "lshw-gtk", Kind::Program}},
         {"a", "b"},
         "b/lshw-gtk"},
        {"folder is passed over",
         {{"a", "hardinfo", Kind::Folder}, {"a", "cpu-x", Kind::Program}},
         {"a"},
         "a/cpu-x"},
        {"unknown program", {{"a", "htop", Kind::Program}}, {"a"}, ""},
        {"nothing installed", {}, {"a"}, ""},
        {"relative and empty entries are not searched",
         {{"a", "hardinfo", Kind::Program}},
         {"=a", "=", "=./a"},
         ""},
    };

    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = folder(std::string("case-") + std::to_string(&c - cases.data()));
        fs::current_path(base);
        for (const Entry& e : c.entries) {
            const fs::path dir = base / e.folder;
            fs::create_directories(dir);
            switch (e.kind) {
            case Kind::Program:
                writeProgram(dir / e.name);
                break;
            case Kind::PlainFile:
                writeFile(dir / e.name, "#!/bin/sh\n", fs::perms::owner_read);
                break;
            case Kind::Folder:
                fs::create_directories(dir / e.name);
                break;
            }
        }
        std::string searchPath;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            const std::string& entry = c.path[i];
            searchPath += i == 0 ? "" : ":";
            searchPath += entry.rfind('=', 0) == 0 ? entry.substr(1) : (base / entry).string();
        }
        setenv("PATH", searchPath.c_str(), 1);

        EXPECT_EQ(sysInfoPath(), c.expected.empty() ? "(not found)" : (base / c.expected).string());
    }
}

struct Marker
{
    std::string programPath;
    pid_t session = -1;
};

// Waits a bounded time for the stand-in program's report.
bool waitForMarker(const fs::path& marker, Marker& out)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(marker);
    std::getline(in, out.programPath);
    std::string stat;
    std::getline(in, stat);
    // Fields after the parenthesised command name: state ppid pgrp session.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string state;
    long ppid = 0;
    long group = 0;
    long session = -1;
    fields >> state >> ppid >> group >> session;
    out.session = static_cast<pid_t>(session);
    return true;
}

TEST_F(PosixLayerTest, StartsTheProgramFoundWithoutAShell)
{
    // A shell reading the path would run the commands in it, in the
    // current folder, which is the scratch folder checked at the end.
    const fs::path bin = folder("sys info $(touch stray);'q' `touch stray2` & \"x\" | y");
    const fs::path scratch = folder("scratch");
    const fs::path marker = m_root / "marker";
    writeProgram(bin / "kinfocenter",
                 "PATH=/usr/bin:/bin\n"
                 "{ printf '%s\\n' \"$0\"; cat /proc/$$/stat; } > \"$PELQUIN_MARKER.part\" &&\n"
                 "mv \"$PELQUIN_MARKER.part\" \"$PELQUIN_MARKER\"\n");
    setenv("PATH", bin.c_str(), 1);
    setenv("PELQUIN_MARKER", marker.c_str(), 1);
    fs::current_path(scratch);

    testing::RecordingSink sink;
    StartSysInfo(systemInformation(), sink, "Pelquin");
    unsetenv("PELQUIN_MARKER");

    EXPECT_TRUE(sink.messages().empty());
    Marker seen;
    ASSERT_TRUE(waitForMarker(marker, seen)) << "the stand-in program never ran";
    EXPECT_EQ(seen.programPath, (bin / "kinfocenter").string());
    EXPECT_NE(seen.session, getsid(0)) << "the program runs in a session of its own";
    EXPECT_TRUE(fs::is_empty(scratch)) << "something interpreted the path";

    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "a child of ours is left unreaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(PosixLayerTest, NoProgramOnPathShowsTheMessage)
{
    setenv("PATH", folder("empty").c_str(), 1);
    testing::RecordingSink sink;
    StartSysInfo(systemInformation(), sink, "Pelquin");
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, kSysInfoUnavailableMessage);
    EXPECT_EQ(sink.messages()[0].title, "Pelquin");
}

TEST_F(PosixLayerTest, StartFailuresAreReported)
{
    const fs::path dir = folder("programs");
    writeProgram(dir / "works");
    writeFile(dir / "not-executable", "#!/bin/sh\nexit 0\n", fs::perms::owner_read);
    writeFile(dir / "bad-interpreter", "#!/nonexistent/interpreter\n", fs::perms::owner_all);
    writeFile(dir / "garbage", "\x7f\x01\x02\x03 not a program", fs::perms::owner_all);

    struct Case
    {
        const char* name;
        std::string path;
        bool starts;
    };
    const Case cases[] = {
        {"a program", (dir / "works").string(), true},
        {"empty path", "", false},
        {"missing file", (dir / "missing").string(), false},
        {"folder", dir.string(), false},
        {"not executable", (dir / "not-executable").string(), false},
        {"interpreter missing", (dir / "bad-interpreter").string(), false},
        {"not a program format", (dir / "garbage").string(), false},
        {"embedded NUL", (dir / "works").string() + std::string(1, '\0') + "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startDetachedProgram(c.path), c.starts) << c.name;
        int status = 0;
        EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << c.name << ": child left unreaped";
    }
}

} // namespace
} // namespace pelquin::platform
