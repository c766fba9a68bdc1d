// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How VER_F answers the keyboard and its buttons, the launcher wiring, and
// how showVersionForm() loads, reuses and unloads the one window.
#include "fake_services.h"
#include "main_form.h"
#include "named_child.h"
#include "pelquin_identity.h"
#include "version_form.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace pelquin::test {
namespace {

using platform::kTypeString;
using platform::testing::FakeMachine;
using platform::testing::kArchive;
using platform::testing::RecordingSink;
using ui::VersionForm;

using namespace std::string_literals;

const char16_t* const kUnavailable =
    u"\u73FE\u6642\u70B9\u3067\u306F\uFF7C\uFF7D\uFF83\uFF91\u60C5\u5831"
    u"\u3092\u4F7F\u7528\u3067\u304D\u307E\u305B\u3093";

class VersionFormBehaviour : public ::testing::Test
{
protected:
    void TearDown() override { closeEveryWindow(); }

    // A window over the fake machine, with the messages recorded.
    VersionForm* openForm()
    {
        auto* form = new VersionForm(m_system);
        form->setMessageSink(&m_sink);
        m_form = form;
        return form;
    }

    // The window's control of that name; a missing one fails the test.
    template <class Widget = QWidget> Widget* control(const char* name) const
    {
        return namedChild<Widget>(m_form.data(), QLatin1String(name));
    }

    FakeMachine m_machine;
    platform::RegistrySystemInformation m_system{m_machine.services()};
    RecordingSink m_sink;
    QPointer<VersionForm> m_form;
};

TEST_F(VersionFormBehaviour, StartsOnOkAndTabsThroughSysInfoAndTheAddress)
{
    ASSERT_TRUE(showActive(openForm()));
    QWidget* ok = control("cmdOK");
    QWidget* sysInfo = control("cmdSysInfo");
    QWidget* address = control("Text1");
    EXPECT_EQ(QApplication::focusWidget(), ok);

    const QWidget* forward[] = {sysInfo, address, ok, sysInfo};
    for (const QWidget* expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << QApplication::focusWidget()->objectName().toStdString();
    }
    const QWidget* backward[] = {ok, address, sysInfo};
    for (const QWidget* expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(VersionFormBehaviour, LabelsAndThePictureTakeNoFocus)
{
    openForm();
    for (const char* name : {"picIcon", "lblTitle", "lblVersion", "lblDescription", "lblDisclaimer",
                             "Line1_0", "Line1_1"}) {
        QWidget* widget = control(name);
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << name;
    }
}

struct KeyCase
{
    const char* name;
    Qt::Key key;
    const char* focus; // where the key is pressed
};

TEST_F(VersionFormBehaviour, EnterAndEscCloseAndUnloadTheWindow)
{
    const KeyCase cases[] = {
        {"Return on OK", Qt::Key_Return, "cmdOK"},
        {"Enter on OK", Qt::Key_Enter, "cmdOK"},
        {"Esc on OK", Qt::Key_Escape, "cmdOK"},
        {"Return in the address", Qt::Key_Return, "Text1"},
        {"Esc in the address", Qt::Key_Escape, "Text1"},
        {"Esc on SysInfo", Qt::Key_Escape, "cmdSysInfo"},
    };
    for (const KeyCase& c : cases) {
        ASSERT_TRUE(showActive(openForm())) << c.name;
        QWidget* target = control(c.focus);
        target->setFocus();
        QTest::keyClick(target, c.key);
        runDeferredDeletes();
        EXPECT_TRUE(m_form.isNull()) << c.name;
        EXPECT_TRUE(versionForms().isEmpty()) << c.name;
        closeEveryWindow();
    }
    EXPECT_TRUE(m_machine.starter.attempts().empty());
    EXPECT_TRUE(m_sink.messages().empty());
}

TEST_F(VersionFormBehaviour, OkButtonUnloadsTheWindow)
{
    ASSERT_TRUE(showActive(openForm()));
    auto* ok = control<QPushButton>("cmdOK");
    EXPECT_TRUE(ok->isDefault());
    ok->click();
    runDeferredDeletes();
    EXPECT_TRUE(m_form.isNull());
}

TEST_F(VersionFormBehaviour, AltSPressesTheSysInfoButton)
{
    m_machine.setFirst({kTypeString, "C:\\Tools\\msinfo32.exe\0"s});
    m_machine.files.addFile("C:\\Tools\\msinfo32.exe", kArchive);
    ASSERT_TRUE(showActive(openForm()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // An access key presses the button as a click would be seen: down, then up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_machine.starter.attempts().empty(); }, 2000));
    ASSERT_EQ(m_machine.starter.attempts().size(), 1u);
    EXPECT_EQ(m_machine.starter.attempts().front(), "C:\\Tools\\msinfo32.exe");
    EXPECT_TRUE(m_sink.messages().empty());
    EXPECT_FALSE(m_form.isNull()) << "the launcher leaves the window open";

    // A plain S is no access key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
    QTest::qWait(300);
    EXPECT_EQ(m_machine.starter.attempts().size(), 1u);
}

struct LauncherCase
{
    const char* name;
    const char* infoPath;    // value PATH under the MSINFO key, or none
    const char* toolFolder;  // value MSINFO under the tools location key, or none
    bool toolFileThere;      // whether that folder holds MSINFO32.EXE
    const char* startedPath; // what is started, or none when the message shows
};

TEST_F(VersionFormBehaviour, SysInfoStartsTheToolOrSaysItIsUnavailable)
{
    const LauncherCase cases[] = {
        {"from the tool's own key", "C:\\Tools\\msinfo32.exe", nullptr, false,
         "C:\\Tools\\msinfo32.exe"},
        {"from the tools folder", nullptr, "C:\\Shared", true, "C:\\Shared\\MSINFO32.EXE"},
        {"folder without the tool", nullptr, "C:\\Shared", false, nullptr},
        {"no key at all", nullptr, nullptr, false, nullptr},
        // Only an absolute path is started, and the tools folder is not asked then.
        {"a bare name in the tool's own key", "msinfo32.exe", "C:\\Shared", true, nullptr},
    };
    for (const LauncherCase& c : cases) {
        m_machine = {};
        m_sink = {};
        if (c.infoPath) {
            m_machine.setFirst({kTypeString, c.infoPath + "\0"s});
            m_machine.files.addFile(c.infoPath, kArchive);
        }
        if (c.toolFolder)
            m_machine.setSecond({kTypeString, c.toolFolder + "\0"s});
        if (c.toolFileThere)
            m_machine.files.addFile(std::string(c.toolFolder) + "\\MSINFO32.EXE", kArchive);

        openForm()->show();
        auto* sysInfo = control<QPushButton>("cmdSysInfo");
        sysInfo->click();

        if (c.startedPath) {
            ASSERT_EQ(m_machine.starter.attempts().size(), 1u) << c.name;
            EXPECT_EQ(m_machine.starter.attempts().front(), c.startedPath) << c.name;
            EXPECT_TRUE(m_sink.messages().empty()) << c.name;
        } else {
            EXPECT_TRUE(m_machine.starter.attempts().empty()) << c.name;
            ASSERT_EQ(m_sink.messages().size(), 1u) << c.name;
            EXPECT_EQ(QString::fromStdString(m_sink.messages().front().text), text16(kUnavailable))
                << c.name;
            EXPECT_EQ(m_sink.messages().front().title, identity::kTitle) << c.name;
        }
        EXPECT_FALSE(m_form.isNull()) << c.name;
        closeEveryWindow();
    }
}

struct SeenBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    QWidget* parent = nullptr;
};

TEST_F(VersionFormBehaviour, UnavailableToolIsReportedInAPlainMessageBox)
{
    auto* form = new VersionForm(m_system); // the message box, not a recording sink
    m_form = form;
    ASSERT_TRUE(showActive(form));

    std::optional<SeenBox> seen;
    int polls = 0;
    QTimer poller;
    poller.setInterval(20);
    QObject::connect(&poller, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++polls > 250) // five seconds without a box: give up on it
                poller.stop();
            return;
        }
        poller.stop();
        seen = SeenBox{box->text(),
                       box->windowTitle(),
                       box->icon(),
                       box->standardButtons(),
                       static_cast<int>(box->buttons().size()),
                       box->parentWidget()};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok)
            ok->click();
        else
            box->reject();
    });
    poller.start();

    auto* sysInfo = control<QPushButton>("cmdSysInfo");
    sysInfo->click(); // returns once the box is dismissed
    poller.stop();

    ASSERT_TRUE(seen.has_value()) << "no message box appeared";
    EXPECT_EQ(seen->text, text16(kUnavailable));
    EXPECT_EQ(seen->title, QString::fromUtf8(identity::kTitle));
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen->buttonCount, 1);
    EXPECT_EQ(seen->parent, form);
    EXPECT_FALSE(m_form.isNull()) << "dismissing the message leaves the window open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(VersionFormBehaviour, ShowingAgainBringsTheSameWindowForward)
{
    ui::MainForm main;

    ui::showVersionForm();
    QList<QWidget*> forms = versionForms();
    ASSERT_EQ(forms.size(), 1);
    QPointer<QWidget> first = forms.front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));

    // The main window stays usable and may come in front of VER_F.
    ASSERT_TRUE(showActive(&main));
    EXPECT_TRUE(first->isVisible());

    ui::showVersionForm();
    forms = versionForms();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms.front(), first.data());
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_TRUE(first->isVisible());
}

TEST_F(VersionFormBehaviour, ClosingUnloadsAndTheNextShowLoadsAfresh)
{
    ui::showVersionForm();
    QList<QWidget*> forms = versionForms();
    ASSERT_EQ(forms.size(), 1);
    QPointer<QWidget> first = forms.front();
    auto* version = namedChild<QLabel>(first.data(), QStringLiteral("lblVersion"));
    const QString loaded = version->text();
    const QString caption = first->windowTitle();
    version->setText(QStringLiteral("left over"));
    first->setWindowTitle(QStringLiteral("left over"));

    first->close(); // the title bar's close button
    runDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(versionForms().isEmpty());

    ui::showVersionForm();
    forms = versionForms();
    ASSERT_EQ(forms.size(), 1);
    QWidget* second = forms.front();
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowTitle(), caption);
    version = namedChild<QLabel>(second, QStringLiteral("lblVersion"));
    EXPECT_EQ(version->text(), loaded);

    // And once more through OK.
    auto* ok = namedChild<QPushButton>(second, QStringLiteral("cmdOK"));
    QPointer<QWidget> secondGuard = second;
    ok->click();
    runDeferredDeletes();
    EXPECT_TRUE(secondGuard.isNull());
    ui::showVersionForm();
    EXPECT_EQ(versionForms().size(), 1);
}

} // namespace
} // namespace pelquin::test
