// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe: builds one window, shows it, and prints how long its first
// painted frame took, how long the window then took to finish loading what
// it left for after that frame, and how much memory the process had used at
// its peak by then; then quits. Built twice from this file: with PELQUIN_PROBE_MAIN_FORM
// it shows the main window, without it a bare window holding one label in the
// same requested font, which is the floor any Qt Widgets program pays.
//
// Start is taken from PELQUIN_BENCH_LAUNCH_US (microseconds since the epoch,
// stamped by the driver just before it starts the probe), so the dynamic
// loading of Qt counts too. The system's own record of the process start is a
// cross-check: on Linux /proc/self/stat, in clock ticks; on Windows the creation
// time of GetProcessTimes, which under Wine is when the Windows process came to
// be, after Wine's own loader had started.
// With --stay the window stays open after the first frame, so that a driver
// can measure the probe from outside the same way as the real program.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#ifdef PELQUIN_PROBE_MAIN_FORM
#include "application.h"
#include "font_preload.h"
#include "main_form.h"
#include "session_start.h"
#else
#include "fonts.h"
#include "twips.h"
#include <QLabel>
#endif

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

#ifdef _WIN32
// A FILETIME (100 ns steps since 1601) in milliseconds since the Unix epoch.
double unixMs(FILETIME time)
{
    const ULONGLONG steps =
        (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<double>(steps - 116444736000000000ULL) / 1e4;
}

// The wall clock, as the driver's time stamp reads it (under Wine the same clock).
double nowMs()
{
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    return unixMs(now);
}

// From the creation of this process to now.
std::optional<double> sinceProcessStartMs()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return std::nullopt;
    return nowMs() - unixMs(created);
}

// The peak working set, in KiB (under Wine the Unix process's VmHWM).
long peakResidentKib()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}
#else
double clockMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double nowMs()
{
    return clockMs(CLOCK_REALTIME);
}
#endif

std::optional<double> launchStampMs()
{
    const char* text = std::getenv("PELQUIN_BENCH_LAUNCH_US");
    if (text == nullptr)
        return std::nullopt;
    long long us = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, us);
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return static_cast<double>(us) / 1e3;
}

#ifndef _WIN32
// Field 22 of /proc/self/stat, the start time in clock ticks since boot,
// read after the command name, which may itself hold spaces and parentheses.
std::optional<double> kernelStartMs()
{
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        if (!(fields >> field))
            return std::nullopt;
    }
    unsigned long long ticks = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), ticks);
    if (ec != std::errc{})
        return std::nullopt;
    return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// From the kernel's start time of this process to now, both since boot.
std::optional<double> sinceProcessStartMs()
{
    const auto start = kernelStartMs();
    if (!start)
        return std::nullopt;
    return clockMs(CLOCK_BOOTTIME) - *start;
}

// VmHWM from /proc/self/status, in KiB.
long peakResidentKib()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::string_view rest(line);
            rest.remove_prefix(6);
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
            long kib = 0;
            std::from_chars(rest.data(), rest.data() + rest.size(), kib);
            return kib;
        }
    }
    return -1;
}
#endif

void printFixed(const char* key, double value)
{
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::printf(" %s=%.*s", key, static_cast<int>(result.ptr - buffer), buffer);
}

// Sees the window's first paint event, then waits for the queued call to run:
// it runs once the whole repaint, children included, has been drawn and
// flushed, which is the first frame the user sees. A window that leaves part
// of its loading until after that frame is then waited for until `ready`
// says it is done, and the peak memory is taken then.
class FirstFrame final : public QObject
{
public:
    // When main() began, when QApplication was ready, when the window was built.
    struct Marks
    {
        double mainMs;
        double appMs;
        double builtMs;
    };

    FirstFrame(QWidget* window, Marks marks, bool stay, std::function<bool()> ready)
        : m_window(window), m_marks(marks), m_stay(stay), m_ready(std::move(ready))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            m_paintEventMs = nowMs();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_frameRealMs = nowMs();
                    m_sinceStartMs = sinceProcessStartMs();
                    reportWhenReady();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void reportWhenReady()
    {
        if (!m_ready()) {
            QMetaObject::invokeMethod(this, [this] { reportWhenReady(); }, Qt::QueuedConnection);
            return;
        }
        const double readyMs = nowMs();

        std::printf("probe=%s", PELQUIN_PROBE_NAME);
        if (const auto launch = launchStampMs())
            printFixed("launch_to_frame_ms", m_frameRealMs - *launch);
        if (m_sinceStartMs)
            printFixed("kernel_start_to_frame_ms", *m_sinceStartMs);
        printFixed("main_to_frame_ms", m_frameRealMs - m_marks.mainMs);
        printFixed("qapplication_ms", m_marks.appMs - m_marks.mainMs);
        printFixed("window_build_ms", m_marks.builtMs - m_marks.appMs);
        printFixed("show_to_frame_ms", m_frameRealMs - m_marks.builtMs);
        printFixed("paint_event_to_frame_ms", m_frameRealMs - m_paintEventMs);
        printFixed("frame_to_ready_ms", readyMs - m_frameRealMs);
        std::printf(" vmhwm_kib=%ld", peakResidentKib());
#ifndef _WIN32
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf(" maxrss_kib=%ld", usage.ru_maxrss);
#endif
        std::printf("\n");
        std::fflush(stdout);
        if (!m_stay)
            QCoreApplication::quit();
    }

    QWidget* m_window;
    Marks m_marks;
    double m_paintEventMs = 0;
    double m_frameRealMs = 0;
    std::optional<double> m_sinceStartMs;
    bool m_stay;
    std::function<bool()> m_ready;
    bool m_seen = false;
};

#ifndef PELQUIN_PROBE_MAIN_FORM
std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Pelquin"));
    // The main window's client area, so both probes paint the same surface.
    window->resize(pelquin::ui::twips(window.get(), 9765), pelquin::ui::twips(window.get(), 6525));
    auto* label = new QLabel(QStringLiteral("抵抗値計算"), window.get());
    label->setFont(pelquin::ui::japaneseFont(pelquin::ui::Face::PGothic, 11.25));
    label->move(8, 8);
    return window;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const double mainMs = nowMs();
    const bool stay = argc > 1 && std::string_view(argv[1]) == "--stay";

#ifdef PELQUIN_PROBE_MAIN_FORM
    // What the program's own main() does before its window, so that it counts.
    const pelquin::platform::DisplayChoice display = pelquin::ui::chooseDisplay();
    if (!display.usable()) {
        std::fputs(display.problem.c_str(), stderr);
        return 1;
    }
    pelquin::platform::FontConfigurationPreload fonts(pelquin::ui::kJapaneseSample);
    pelquin::ui::ToolkitArguments arguments(argc, argv, display.windowSystem);
    QApplication app(arguments.argc(), arguments.argv());
#else
    QApplication app(argc, argv);
#endif
    const double appMs = nowMs();
#ifdef PELQUIN_PROBE_MAIN_FORM
    fonts.wait();
    pelquin::ui::prepareApplication();
    auto window = std::make_unique<pelquin::ui::MainForm>(
        nullptr, pelquin::ui::MainForm::Loading::VisibleFirst);
    if (!fonts.sampleDrawable())
        pelquin::ui::reportMissingJapaneseFont(window.get());
#else
    auto window = bareWindow();
#endif
    const double builtMs = nowMs();
#ifdef PELQUIN_PROBE_MAIN_FORM
    const auto ready = [form = window.get()] { return form->loadingFinished(); };
#else
    const auto ready = [] { return true; };
#endif
    FirstFrame frame(window.get(), {mainMs, appMs, builtMs}, stay, ready);
    window->show();

    // A window that never paints must not hang the driver.
    if (!stay) {
        QTimer::singleShot(30000, &app, [] {
            std::fprintf(stderr, "%s: no frame painted within 30 s\n", PELQUIN_PROBE_NAME);
            QCoreApplication::exit(1);
        });
    }
    return app.exec();
}
