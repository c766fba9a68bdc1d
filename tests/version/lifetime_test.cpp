// The program runs while either window is open and ends when both are
// closed, in whichever order.
#include "main_form.h"
#include "version_form.h"
#include "window_helpers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pelquin::test {
namespace {

// Runs the steps one event-loop turn apart inside the real event loop, and
// reports whether the loop ended by itself; a watchdog ends it otherwise.
bool runEventLoop(const std::vector<std::function<void()>>& steps)
{
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);

    std::size_t next = 0;
    QTimer stepper;
    stepper.setInterval(50);
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (next < steps.size())
            steps[next++]();
        else
            stepper.stop();
    });
    stepper.start();

    QApplication::exec();
    return !watchdogFired && next == steps.size();
}

QWidget* openVersionForm()
{
    ui::showVersionForm();
    const QList<QWidget*> forms = versionForms();
    return forms.size() == 1 ? forms.front() : nullptr;
}

class ProgramLifetime : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QApplication::quitOnLastWindowClosed()); }
    void TearDown() override { closeEveryWindow(); }

    ui::MainForm m_main;
};

struct MainCloseCase
{
    const char* name;
    void (*close)(ui::MainForm&);
};

TEST_F(ProgramLifetime, VersionWindowOutlivesTheMainWindow)
{
    const MainCloseCase cases[] = {
        {"title bar", [](ui::MainForm& main) { main.close(); }},
        {"Exit menu item", [](ui::MainForm& main) { main.END_Click(); }},
    };
    for (const MainCloseCase& c : cases) {
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QPointer<QWidget> form;
        bool checked = false;
        bool mainClosed = false;
        bool formStayedOpen = false;
        bool appStillRunning = false;

        const bool endedByItself = runEventLoop({
            [&] {
                m_main.show();
                form = openVersionForm();
            },
            [&] { c.close(m_main); },
            [&] {
                checked = true;
                mainClosed = !m_main.isVisible();
                formStayedOpen = form && form->isVisible();
                appStillRunning = lastClosed.isEmpty() && quitting.isEmpty();
                if (form)
                    form->close();
            },
        });

        ASSERT_TRUE(checked) << c.name << ": the program ended with the main window";
        EXPECT_TRUE(mainClosed) << c.name;
        EXPECT_TRUE(formStayedOpen) << c.name << ": closing the main window closed VER_F";
        EXPECT_TRUE(appStillRunning) << c.name << ": the program ended while VER_F was open";
        EXPECT_TRUE(endedByItself) << c.name << ": the program ran on after both windows closed";
        EXPECT_EQ(lastClosed.size(), 1) << c.name;
        EXPECT_EQ(quitting.size(), 1) << c.name;
        closeEveryWindow();
    }
}

TEST_F(ProgramLifetime, MainWindowKeepsTheProgramAfterTheVersionWindowCloses)
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QPointer<QWidget> form;
    bool appStillRunning = false;

    const bool endedByItself = runEventLoop({
        [&] {
            m_main.show();
            form = openVersionForm();
        },
        [&] {
            if (form)
                form->close();
        },
        [&] {
            appStillRunning = lastClosed.isEmpty() && quitting.isEmpty() && m_main.isVisible();
            m_main.close();
        },
    });

    EXPECT_TRUE(appStillRunning) << "closing VER_F ended the program";
    EXPECT_TRUE(endedByItself);
    EXPECT_EQ(quitting.size(), 1);
}

// Closing the version window hands control straight back: a window system
// that holds the program while the window goes (Wine waiting for a window
// manager did, two seconds) loses the clicks made meanwhile, such as one on
// 終了.
TEST_F(ProgramLifetime, ClosingTheVersionWindowHoldsNothingUp)
{
    m_main.show();
    QWidget* form = openVersionForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QElapsedTimer closing;
    closing.start();
    form->close();
    runDeferredDeletes();
    EXPECT_LT(closing.elapsed(), 500);
    EXPECT_TRUE(versionForms().isEmpty());
}

} // namespace
} // namespace pelquin::test
