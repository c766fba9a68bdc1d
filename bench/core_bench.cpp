// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work behind one user action, through the panels alone: what is left
// once the window is taken away.
#include "band_panels.h"
#include "bench_view.h"
#include "chip_panels.h"
#include "hint_words.h"
#include "reading_aids.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace pelquin::bench {
namespace {

// A pick that changes the stored digit, so the value answer is cleared too:
// the dearer of the two paths.
void BM_Core_BandPick(benchmark::State& state)
{
    BenchView view;
    FourBandPanel panel(view);
    int digit = 0;
    for (auto _ : state) {
        digit = digit == 4 ? 7 : 4;
        view.pick(Control::AR_OM_1, digit);
        panel.AR_OM_Click(1);
        benchmark::DoNotOptimize(panel.AR_VAL().data());
    }
    if (panel.AR_VAL()[1] != digit)
        state.SkipWithError("the band pick stored no digit");
}
BENCHMARK(BM_Core_BandPick);

// Each press ends with an answer written; a message instead means the
// selections were refused and the figure would time the wrong path.
template <typename Press>
void timePress(benchmark::State& state, const BenchView& view, Control answer, Press press)
{
    for (auto _ : state) {
        press();
        benchmark::DoNotOptimize(view.answer(answer).data());
    }
    if (view.messages() != 0 || view.answer(answer).empty())
        state.SkipWithError("the press wrote no answer");
}

void BM_Core_Calculate4Band(benchmark::State& state)
{
    BenchView view;
    FourBandPanel panel(view);
    const int digits[] = {4, 7, 2}; // yellow violet red: 4.7 kΩ
    for (int i = 0; i < 3; ++i) {
        view.pick(controlAt(Control::AR_OM_0, i), digits[i]);
        panel.AR_OM_Click(i);
    }
    timePress(state, view, Control::ANS_AR, [&] { panel.AR_SUM_Click(); });
}
BENCHMARK(BM_Core_Calculate4Band);

void BM_Core_Calculate4BandCapacitor(benchmark::State& state)
{
    BenchView view;
    FourBandPanel panel(view);
    const int digits[] = {1, 0, 3}; // brown black orange: 10 nF
    for (int i = 0; i < 3; ++i) {
        view.pick(controlAt(Control::AR_OM_0, i), digits[i]);
        panel.AR_OM_Click(i);
    }
    timePress(state, view, Control::ANS_AR, [&] { panel.AC_SUM_Click(); });
}
BENCHMARK(BM_Core_Calculate4BandCapacitor);

void BM_Core_Calculate5Band(benchmark::State& state)
{
    BenchView view;
    FiveBandPanel panel(view);
    const int digits[] = {1, 0, 0, 2}; // brown black black red: 10 kΩ
    for (int i = 0; i < 4; ++i) {
        view.pick(controlAt(Control::AR5_OM_0, i), digits[i]);
        panel.AR5_OM_Click(i);
    }
    timePress(state, view, Control::ANS_AR5, [&] { panel.AR5_SUM_Click(); });
}
BENCHMARK(BM_Core_Calculate5Band);

// Positions in the chip character list: 0-9 are the digits, 10 is R.
void BM_Core_Calculate3Char(benchmark::State& state)
{
    BenchView view;
    ThreeCharChipPanel panel(view);
    const int positions[] = {4, 10, 7}; // "4R7"
    for (int i = 0; i < 3; ++i) {
        view.pick(controlAt(Control::CR_OM_0, i), positions[i]);
        panel.CR_OM_Click(i);
    }
    timePress(state, view, Control::ANS_CR, [&] { panel.CR_SUM_Click(); });
}
BENCHMARK(BM_Core_Calculate3Char);

void BM_Core_Calculate4Char(benchmark::State& state)
{
    BenchView view;
    FourCharChipPanel panel(view);
    const int positions[] = {1, 0, 0, 2}; // "1002"
    for (int i = 0; i < 4; ++i) {
        view.pick(controlAt(Control::CR4_OM_0, i), positions[i]);
        panel.CR4_OM_Click(i);
    }
    timePress(state, view, Control::ANS_CR4, [&] { panel.CR4_SUM_Click(); });
}
BENCHMARK(BM_Core_Calculate4Char);

// The hint alone, as a press composes it. The 5-band reading has every line
// a band hint can carry: tolerance, nearest values, three misreadings, the
// other end with the part turned round, and the other markings.
void BM_Core_HintCompose5Band(benchmark::State& state)
{
    const std::array<int, 4> bands{1, 1, 2, 1}; // brown brown red brown, green: 1.12 kΩ ±0.5 %
    for (auto _ : state) {
        Hint hint = bandHint(bands, Measure::Resistance, "緑");
        benchmark::DoNotOptimize(hint.spoken.data());
    }
    if (bandHint(bands, Measure::Resistance, "緑").text.find(hint_words::kMisreadingLine) ==
        std::string::npos)
        state.SkipWithError("the hint has no misreading line");
}
BENCHMARK(BM_Core_HintCompose5Band);

void BM_Core_HintComposeChip(benchmark::State& state)
{
    for (auto _ : state) {
        Hint hint = chipHint("1002");
        benchmark::DoNotOptimize(hint.spoken.data());
    }
}
BENCHMARK(BM_Core_HintComposeChip);

} // namespace
} // namespace pelquin::bench
