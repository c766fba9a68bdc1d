// The work behind one user action through the real main window, from the
// event a control receives to the answer text set in its box, and the load
// step that builds and fills the window. Controls are found by their names.
#include "main_form.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace pelquin::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Widget>
Widget* control(QWidget& form, const char* name)
{
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no control named %s", name);
    return widget;
}

// A message box would stop the run until someone dismissed it. This one is
// closed at once and remembered, and the benchmark reports the error.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_seen = true;
                modal->close();
            }
        });
        m_timer.start(50);
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

// A shown main window, so that the buttons repaint as they do for the user.
struct Window
{
    Window()
    {
        form.show();
        QApplication::processEvents();
    }

    // What a pick from the open list does: the current item changes, then
    // the list reports the pick.
    void pick(const char* list, int position)
    {
        auto* box = control<QComboBox>(form, list);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    ui::MainForm form;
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
    ModalWatch watch;
    int digit = 0;
    for (auto _ : state) {
        digit = digit == 4 ? 7 : 4;
        window.pick("AR_OM_1", digit);
    }
    if (watch.seen())
        state.SkipWithError("a band pick opened a message box");
}
BENCHMARK(BM_Ui_BandPick)->Unit(benchmark::kMicrosecond);

struct Press
{
    const char* button;
    const char* answer;
    std::vector<std::pair<const char*, int>> picks;
};

// Each iteration empties the answer box untimed, then times the mouse press
// and release on the calculate button until the answer text is set.
void timePress(benchmark::State& state, const Press& press)
{
    Window window;
    ModalWatch watch;
    for (const auto& [list, position] : press.picks)
        window.pick(list, position);
    auto* button = control<QAbstractButton>(window.form, press.button);
    auto* answer = control<QLineEdit>(window.form, press.answer);

    bool answered = true;
    for (auto _ : state) {
        answer->clear();
        const auto start = Clock::now();
        sendMouse(button, QEvent::MouseButtonPress);
        sendMouse(button, QEvent::MouseButtonRelease);
        state.SetIterationTime(secondsSince(start));
        answered = answered && !answer->text().isEmpty();
    }
    if (watch.seen() || !answered)
        state.SkipWithError("the press set no answer text");
}

// List positions: digit colours 0-9 are black to white; chip characters 0-9
// are the digits, 10 is R.
void BM_Ui_Calculate4Band(benchmark::State& state)
{
    timePress(state, {"AR_SUM", "ANS_AR", {{"AR_OM_0", 4}, {"AR_OM_1", 7}, {"AR_OM_2", 2}}});
}
BENCHMARK(BM_Ui_Calculate4Band)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ui_Calculate4BandCapacitor(benchmark::State& state)
{
    timePress(state, {"AC_SUM", "ANS_AR", {{"AR_OM_0", 1}, {"AR_OM_1", 0}, {"AR_OM_2", 3}}});
}
BENCHMARK(BM_Ui_Calculate4BandCapacitor)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ui_Calculate5Band(benchmark::State& state)
{
    timePress(state, {"AR5_SUM", "ANS_AR5",
                      {{"AR5_OM_0", 1}, {"AR5_OM_1", 0}, {"AR5_OM_2", 0}, {"AR5_OM_3", 2}}});
}
BENCHMARK(BM_Ui_Calculate5Band)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ui_Calculate3Char(benchmark::State& state)
{
    timePress(state, {"CR_SUM", "ANS_CR", {{"CR_OM_0", 4}, {"CR_OM_1", 10}, {"CR_OM_2", 7}}});
}
BENCHMARK(BM_Ui_Calculate3Char)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ui_Calculate4Char(benchmark::State& state)
{
    timePress(state, {"CR4_SUM", "ANS_CR4",
                      {{"CR4_OM_0", 1}, {"CR4_OM_1", 0}, {"CR4_OM_2", 0}, {"CR4_OM_3", 2}}});
}
BENCHMARK(BM_Ui_Calculate4Char)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelquin::bench
