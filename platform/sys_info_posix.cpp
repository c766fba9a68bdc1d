// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The OS layer for Linux and other POSIX desktops, which have no registry
// and no MSINFO32: the System Information tool is the first desktop
// system-information program found on PATH.
#include "sys_info_posix.h"

#include "sys_info.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelquin::platform {

namespace {

// Looked for in this order; the first one on PATH is the System Information
// tool:
//   hardinfo2    the maintained fork of HardInfo
//   hardinfo     HardInfo, GTK system profiler (Debian package hardinfo)
//   kinfocenter  KDE Info Center
//   cpu-x        CPU-X, processor, board and memory details
//   lshw-gtk     the GTK front end of lshw
constexpr std::array<std::string_view, 5> kSysInfoPrograms = {
    "hardinfo2", "hardinfo", "kinfocenter", "cpu-x", "lshw-gtk",
};

bool isExecutableFile(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Runs in the grandchild, between fork and exec: async-signal-safe calls only.
[[noreturn]] void execProgram(const char* path, char* const argv[], int reportFd)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaultAction{};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &defaultAction, nullptr);

    execv(path, argv);
    const int error = errno;
    writeAll(reportFd, &error, sizeof error);
    _exit(127);
}

class PathSystemInformation final : public SystemInformation
{
public:
    bool start() override
    {
        const std::string program = findSysInfoProgram();
        return !program.empty() && startDetachedProgram(program);
    }
};

} // namespace

// Only absolute PATH entries are searched: an empty or relative entry would
// make the answer depend on the current folder.
std::string findSysInfoProgram()
{
    const char* pathVariable = std::getenv("PATH");
    const std::string_view searchPath =
        pathVariable != nullptr ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    for (std::string_view name : kSysInfoPrograms) {
        std::size_t start = 0;
        while (start <= searchPath.size()) {
            std::size_t end = searchPath.find(':', start);
            if (end == std::string_view::npos) {
                end = searchPath.size();
            }
            const std::string_view folder = searchPath.substr(start, end - start);
            start = end + 1;
            if (folder.empty() || folder.front() != '/') {
                continue;
            }
            std::string candidate(folder);
            if (candidate.back() != '/') {
                candidate += '/';
            }
            candidate += name;
            if (isExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

// The program is started in a session of its own through two forks: the
// middle process ends at once and is reaped here, so the program belongs to
// init and leaves no zombie behind. A close-on-exec pipe carries an exec
// failure back; end of file on it means the exec succeeded.
bool startDetachedProgram(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::string program(path);
    std::vector<char*> argv = {program.data(), nullptr};

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (middle == 0) {
        close(report[0]);
        setsid();
        const pid_t child = fork();
        if (child == 0) {
            execProgram(program.c_str(), argv.data(), report[1]);
        }
        if (child < 0) {
            const int error = errno;
            writeAll(report[1], &error, sizeof error);
        }
        _exit(0);
    }

    close(report[1]);
    int error = 0;
    std::size_t received = 0;
    while (received < sizeof error) {
        const ssize_t got =
            read(report[0], reinterpret_cast<char*>(&error) + received, sizeof error - received);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        received += static_cast<std::size_t>(got);
    }
    close(report[0]);

    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return received == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

SystemInformation& systemInformation()
{
    static PathSystemInformation tool;
    return tool;
}

} // namespace pelquin::platform
