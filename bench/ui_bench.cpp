// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work behind one user action through the real main window, from the
// event a control receives to the answer text set in its box, and the load
// step that builds and fills the window. Controls are found by their names.
#include "main_form.h"
#include "qt_text.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Widget> Widget* control(QWidget& form, Control which)
{
    const QString name = ui::toQString(controlName(which));
    auto* widget = form.findChild<Widget*>(name);
    if (widget == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

// A shown main window, so that the buttons repaint as they do for the user.
// A confirmation message would stop the run until someone dismissed it, so
// messages are only counted: any message means the wrong path was timed.
struct Window
{
    Window()
    {
        form.setMessageSink([this](const QString&, const QString&) { ++messages; });
        form.show();
        QApplication::processEvents();
    }

    // What a pick from the open list does: the current item changes, then
    // the list reports the pick.
    void pick(Control list, int position)
    {
        auto* box = control<QComboBox>(form, list);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    ui::MainForm form;
    int messages = 0;
};

void sendMouse(QWidget* target, QEvent::Type type)
{
    const QPointF local = QRectF(target->rect()).center();
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_Ui_Load(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto form = std::make_unique<ui::MainForm>();
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_Ui_Load)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Ui_BandPick(benchmark::State& state)
{
    Window window;
    int digit = 0;
    for (auto _ : state) {
        digit = digit == 4 ? 7 : 4;
        window.pick(Control::AR_OM_1, digit);
    }
    if (window.messages != 0)
        state.SkipWithError("a band pick opened a message box");
}
BENCHMARK(BM_Ui_BandPick)->Unit(benchmark::kMicrosecond);

// One calculate press per row: the button, its answer box, and the picks that
// make the press end in an answer. List positions: digit colours 0-9 are
// black to white; chip characters 0-9 are the digits, 10 is R.
struct Press
{
    const char* name;
    Control button;
    Control answer;
    std::vector<std::pair<Control, int>> picks;
};

const Press kPresses[] = {
    {"4Band",
     Control::AR_SUM,
     Control::ANS_AR,
     {{Control::AR_OM_0, 4}, {Control::AR_OM_1, 7}, {Control::AR_OM_2, 2}}},
    {"4BandCapacitor",
     Control::AC_SUM,
     Control::ANS_AR,
     {{Control::AR_OM_0, 1}, {Control::AR_OM_1, 0}, {Control::AR_OM_2, 3}}},
    {"5Band",
     Control::AR5_SUM,
     Control::ANS_AR5,
     {{Control::AR5_OM_0, 1},
      {Control::AR5_OM_1, 0},
      {Control::AR5_OM_2, 0},
      {Control::AR5_OM_3, 2}}},
    {"3Char",
     Control::CR_SUM,
     Control::ANS_CR,
     {{Control::CR_OM_0, 4}, {Control::CR_OM_1, 10}, {Control::CR_OM_2, 7}}},
    {"4Char",
     Control::CR4_SUM,
     Control::ANS_CR4,
     {{Control::CR4_OM_0, 1},
      {Control::CR4_OM_1, 0},
      {Control::CR4_OM_2, 0},
      {Control::CR4_OM_3, 2}}},
};

enum class Delivery
{
    // The button's click, as a pick by keyboard or mouse ends: clicked()
    // reaches the routed handler, which sets the answer text.
    Click,
    // A mouse press and release sent to the button. Qt repaints the button
    // at once on each of them, before the click, so this adds two paints
    // of the button and of whatever it does not cover.
    Mouse,
};

// Each iteration empties the answer box and paints that, untimed, so the
// timed part starts from a window with nothing left to paint.
void timePress(benchmark::State& state, const Press& press, Delivery delivery)
{
    Window window;
    for (const auto& [list, position] : press.picks)
        window.pick(list, position);
    auto* button = control<QAbstractButton>(window.form, press.button);
    auto* answer = control<QLineEdit>(window.form, press.answer);

    bool answered = true;
    for (auto _ : state) {
        answer->clear();
        answer->repaint();
        const auto start = Clock::now();
        if (delivery == Delivery::Click) {
            button->click();
        } else {
            sendMouse(button, QEvent::MouseButtonPress);
            sendMouse(button, QEvent::MouseButtonRelease);
        }
        state.SetIterationTime(secondsSince(start));
        answered = answered && !answer->text().isEmpty();
    }
    if (window.messages != 0 || !answered)
        state.SkipWithError("the press set no answer text");
}

const bool kPressesRegistered = [] {
    for (const Press& press : kPresses) {
        for (const auto& [delivery, suffix] :
             {std::pair{Delivery::Click, "/click"}, std::pair{Delivery::Mouse, "/mouse"}}) {
            const std::string name = std::string("BM_Ui_Calculate") + press.name + suffix;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&press, delivery = delivery](benchmark::State& state) {
                                             timePress(state, press, delivery);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
} // namespace pelquin::bench
