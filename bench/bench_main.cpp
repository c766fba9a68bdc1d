// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the benchmarks; with the window benchmarks built in, inside a
// QApplication on the offscreen platform unless another one is asked for.
// Exits non-zero when any benchmark reported an error, so that a check that
// runs them notices a benchmark that stopped measuring what it should.
#include <benchmark/benchmark.h>

#ifdef PELQUIN_BENCH_UI
#include <QApplication>
#include <QString>
#endif

#include <unistd.h>

#include <type_traits>
#include <vector>

namespace {

// Google Benchmark 1.8 replaced the run's error flag by a kind of skip, of
// which SkipWithError is one; 1.7 has only the flag.
template <typename Result> bool endedInError(const Result& run)
{
    if constexpr (requires { run.skipped; })
        return run.skipped == std::remove_cvref_t<decltype(run.skipped)>::SkippedWithError;
    else
        return run.error_occurred;
}

class ErrorCountingReporter final : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, as the library's own reporter does.
    ErrorCountingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (endedInError(run))
                ++m_errors;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    int errors() const { return m_errors; }

private:
    int m_errors = 0;
};

#ifdef PELQUIN_BENCH_UI
// The offscreen platform warns on every window shown that it cannot pass size
// hints on; a hundred such lines would bury the figures.
QtMessageHandler g_defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef PELQUIN_BENCH_UI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() == 0 ? 0 : 1;
}
