// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VER_F's kind as an X server and a window manager see it: the properties on
// the real window, read over a connection of the test's own, and what the
// window manager (openbox or metacity in the test runs) made of them, with
// real clicks and key presses from xdotool.
//
// Skipped away from X11; PELQUIN_REQUIRE_X11=1 makes that a failure, and
// PELQUIN_REQUIRE_WM=openbox (or metacity) fails the window manager's part
// when none runs, and names the one that runs.
#include "main_form.h"
#include "named_child.h"
#include "twips.h"
#include "version_form.h"
#include "window_helpers.h"
#include "x_client.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pelquin::test {
namespace {

bool required(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && std::strcmp(value, "1") == 0;
}

// The window manager the run starts, or empty.
std::string requiredManager()
{
    const char* value = std::getenv("PELQUIN_REQUIRE_WM");
    return value ? value : "";
}

struct Property
{
    xcb_atom_t type = XCB_ATOM_NONE; // none: the window has no such property
    std::vector<std::uint32_t> values;

    bool contains(std::uint32_t value) const
    {
        return std::find(values.begin(), values.end(), value) != values.end();
    }
};

// The display as another client sees it.
class XDisplay : public XClient
{
public:
    // 32-bit properties only, which all of these are.
    Property property(xcb_window_t window, xcb_atom_t name) const
    {
        Property result;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection(),
            xcb_get_property(connection(), 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr);
        if (reply && reply->type != XCB_ATOM_NONE && reply->format == 32) {
            result.type = reply->type;
            const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            result.values.assign(first, first + reply->value_len);
        }
        std::free(reply);
        return result;
    }
    Property property(xcb_window_t window, const char* name) const
    {
        return property(window, atom(name));
    }

    // ICCCM: a client asks to be minimised with WM_CHANGE_STATE IconicState.
    void askToMinimise(xcb_window_t window) const
    {
        constexpr std::uint32_t kIconicState = 3;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_CHANGE_STATE");
        message.data.data32[0] = kIconicState;
        xcb_send_event(connection(), 0, root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection());
    }

    bool viewable(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            connection(), xcb_get_window_attributes(connection(), window), nullptr);
        const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }

    // Where the window's top-left corner lies on the screen, in device pixels.
    QPoint onScreen(xcb_window_t window) const
    {
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr);
        const QPoint result = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
        std::free(reply);
        return result;
    }

    xcb_window_t activeWindow() const
    {
        const Property active = property(root(), "_NET_ACTIVE_WINDOW");
        return active.values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.values.front();
    }

    // From here on, hears the requests that clients send the window manager
    // (EWMH client messages go to the root window, to every client that
    // listens for its children's changes).
    void listenForRequests() const
    {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection(), root(), XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    // How many requests `type` about `window` the server has passed on since
    // the last call; every request it has carried out by now is counted.
    int requestsHeard(xcb_atom_t type, xcb_window_t window) const
    {
        int heard = 0;
        for (xcb_generic_event_t* event : events()) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == type &&
                message->window == window)
                ++heard;
            std::free(event);
        }
        return heard;
    }
};

xcb_window_t xWindow(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// Lets Qt run until the condition holds, for at most two seconds.
bool waitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 100; ++i) {
        if (condition())
            return true;
        QTest::qWait(20);
    }
    return condition();
}

// Motif hints (five words: flags, functions, decorations, input mode, status).
constexpr std::uint32_t kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
constexpr std::uint32_t kMwmFuncAll = 1, kMwmFuncMove = 4, kMwmFuncMinimize = 8,
                        kMwmFuncMaximize = 16, kMwmFuncClose = 32;
constexpr std::uint32_t kMwmDecorAll = 1, kMwmDecorTitle = 8, kMwmDecorMinimize = 32,
                        kMwmDecorMaximize = 64;
// WM_NORMAL_HINTS words and flags (ICCCM 4.1.2.3).
constexpr std::size_t kHintFlags = 0, kMinWidth = 5, kMinHeight = 6, kMaxWidth = 7, kMaxHeight = 8;
constexpr std::uint32_t kPMinSize = 16, kPMaxSize = 32;

// The main window on the X server, for the tests of VER_F.
class X11Desktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (required("PELQUIN_REQUIRE_X11"))
                FAIL() << "not on X11 but on " << QGuiApplication::platformName().toStdString();
            GTEST_SKIP() << "needs the X11 platform";
        }
        ASSERT_TRUE(m_display.connected());
        m_main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
    }
    void TearDown() override { closeEveryWindow(); }

    // VER_F as the menu item loads it.
    QWidget* load()
    {
        ui::showVersionForm();
        const QList<QWidget*> forms = versionForms();
        if (forms.size() != 1 || !QTest::qWaitForWindowExposed(forms.front()))
            return nullptr;
        return forms.front();
    }

    bool windowManagerRuns() const
    {
        const Property check = m_display.property(m_display.root(), "_NET_SUPPORTING_WM_CHECK");
        return check.type == XCB_ATOM_WINDOW && !check.values.empty();
    }

    // Whether the window manager stacks `upper` above `lower`.
    bool stackedAbove(const QWidget* upper, const QWidget* lower) const
    {
        const Property stacking =
            m_display.property(m_display.root(), "_NET_CLIENT_LIST_STACKING"); // bottom to top
        const auto at = [&](const QWidget* w) {
            return std::find(stacking.values.begin(), stacking.values.end(), xWindow(w));
        };
        return at(upper) != stacking.values.end() && at(lower) != stacking.values.end() &&
               at(upper) > at(lower);
    }

    XDisplay m_display;
    ui::MainForm m_main;
};

class VersionWindowOnX11 : public X11Desktop
{
protected:
    void SetUp() override
    {
        X11Desktop::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_form = load();
        ASSERT_TRUE(m_form);
    }

    QPointer<QWidget> m_form;
};

TEST_F(VersionWindowOnX11, BelongsToNoWindowAndSkipsTheTaskBarEachTimeItIsLoaded)
{
    const xcb_atom_t skipTaskbar = m_display.atom("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t normal = m_display.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const auto check = [&](const char* load) {
        const xcb_window_t form = xWindow(m_form);
        EXPECT_EQ(m_display.property(form, XCB_ATOM_WM_TRANSIENT_FOR).type, XCB_ATOM_NONE)
            << load << ": a window manager keeps a transient window above its owner";
        EXPECT_TRUE(m_display.property(form, "_NET_WM_STATE").contains(skipTaskbar)) << load;

        // Absent or "normal": a dialog or utility type is kept above the
        // program's other windows by window managers such as openbox.
        const Property type = m_display.property(form, "_NET_WM_WINDOW_TYPE");
        if (type.type != XCB_ATOM_NONE) {
            EXPECT_EQ(type.values, std::vector<std::uint32_t>{normal}) << load;
        }
    };
    check("first load");

    // OK unloads the window; the menu item loads a new one, with a new X window.
    namedChild<QWidget>(m_form.data(), QStringLiteral("cmdOK"))->setFocus();
    QTest::keyClick(m_form->focusWidget(), Qt::Key_Return);
    runDeferredDeletes();
    ASSERT_TRUE(m_form.isNull());
    m_form = load();
    ASSERT_TRUE(m_form);
    check("loaded again after OK");

    EXPECT_FALSE(m_display.property(xWindow(&m_main), "_NET_WM_STATE").contains(skipTaskbar))
        << "the main window keeps its task bar button";
}

TEST_F(VersionWindowOnX11, AsksForAFixedFrameWithOnlyACloseButton)
{
    const xcb_window_t form = xWindow(m_form);

    const Property motif = m_display.property(form, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.values.size(), 3u);
    const std::uint32_t flags = motif.values[0];
    const std::uint32_t functions = motif.values[1];
    const std::uint32_t decorations = motif.values[2];
    ASSERT_TRUE(flags & kMwmHintsFunctions);
    ASSERT_TRUE(flags & kMwmHintsDecorations);
    EXPECT_FALSE(functions & kMwmFuncAll);
    EXPECT_TRUE(functions & kMwmFuncClose);
    EXPECT_TRUE(functions & kMwmFuncMove);
    EXPECT_FALSE(functions & (kMwmFuncMinimize | kMwmFuncMaximize));
    EXPECT_FALSE(decorations & kMwmDecorAll);
    EXPECT_TRUE(decorations & kMwmDecorTitle);
    EXPECT_FALSE(decorations & (kMwmDecorMinimize | kMwmDecorMaximize));

    // Not resizable: the smallest and the largest size are both its size.
    const Property sizes = m_display.property(form, XCB_ATOM_WM_NORMAL_HINTS);
    ASSERT_GT(sizes.values.size(), kMaxHeight);
    EXPECT_TRUE(sizes.values[kHintFlags] & kPMinSize);
    EXPECT_TRUE(sizes.values[kHintFlags] & kPMaxSize);
    const QSize device = m_form->size() * m_form->devicePixelRatio();
    EXPECT_EQ(sizes.values[kMinWidth], std::uint32_t(device.width()));
    EXPECT_EQ(sizes.values[kMinHeight], std::uint32_t(device.height()));
    EXPECT_EQ(sizes.values[kMaxWidth], std::uint32_t(device.width()));
    EXPECT_EQ(sizes.values[kMaxHeight], std::uint32_t(device.height()));
}

TEST_F(VersionWindowOnX11, TheWindowManagerListsItOffTheTaskBarAndLetsTheMainWindowCoverIt)
{
    // openbox has taken the display before the tests start; give it time
    // only where it must run.
    const bool mustRun = !requiredManager().empty();
    if (!(mustRun ? waitFor([&] { return windowManagerRuns(); }) : windowManagerRuns())) {
        if (mustRun)
            FAIL() << "no window manager runs on this display";
        GTEST_SKIP() << "needs a window manager";
    }
    const xcb_window_t form = xWindow(m_form);
    const xcb_window_t root = m_display.root();

    // Managed, and the state the window manager keeps still has no task bar.
    ASSERT_TRUE(
        waitFor([&] { return m_display.property(root, "_NET_CLIENT_LIST").contains(form); }));
    EXPECT_TRUE(m_display.property(form, "_NET_WM_STATE")
                    .contains(m_display.atom("_NET_WM_STATE_SKIP_TASKBAR")));

    const Property actions = m_display.property(form, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains(m_display.atom("_NET_WM_ACTION_CLOSE")));
    for (const char* refused :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(actions.contains(m_display.atom(refused))) << refused;

    // Either window comes to the front when activated: nothing keeps VER_F
    // above the main window.
    ASSERT_TRUE(showActive(m_form));
    EXPECT_TRUE(waitFor([&] { return stackedAbove(m_form, &m_main); }))
        << "the active VER_F is not in front";
    m_main.raise();
    ASSERT_TRUE(showActive(&m_main));
    EXPECT_TRUE(waitFor([&] { return stackedAbove(&m_main, m_form); }))
        << "the window manager keeps VER_F above the main window";
    EXPECT_TRUE(m_form->isVisible());
}

// The same with the window manager the run names, the main window active and
// no VER_F yet: the user opens it.
class VersionWindowOnX11UnderAWindowManager : public X11Desktop
{
protected:
    void SetUp() override
    {
        X11Desktop::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (requiredManager().empty())
            GTEST_SKIP() << "needs a window manager";
        ASSERT_TRUE(waitFor([&] { return windowManagerRuns(); }))
            << "no window manager runs on this display";
        ASSERT_TRUE(showActive(&m_main));
    }

    // A real click on the VER_CHK menu item, as the user opens VER_F.
    QPointer<QWidget> openFromTheMenu()
    {
        QMenuBar* bar = m_main.menuBar();
        QAction* item = m_main.findChild<QAction*>(QStringLiteral("VER_CHK"));
        if (!item)
            return nullptr;
        const QPointF at = QPointF(bar->mapToGlobal(bar->actionGeometry(item).center())) *
                           bar->devicePixelRatioF();
        xdotool({QStringLiteral("mousemove"), QString::number(qRound(at.x())),
                 QString::number(qRound(at.y())), QStringLiteral("click"), QStringLiteral("1")});
        if (!waitFor([] { return versionForms().size() == 1; }))
            return nullptr;
        QWidget* form = versionForms().front();
        return QTest::qWaitForWindowExposed(form) ? form : nullptr;
    }

    static void pressKey(const char* key) { xdotool({QStringLiteral("key"), QLatin1String(key)}); }

private:
    static void xdotool(const QStringList& arguments)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
            << arguments.join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(VersionWindowOnX11UnderAWindowManager, EachOpeningAsksOnceForTheFocusAndEscClosesIt)
{
    const xcb_atom_t activate = m_display.atom("_NET_ACTIVE_WINDOW");
    m_display.listenForRequests();
    // Several times over: whether the window manager has taken the window on
    // by its first exposure differs from one opening to the next, the more so
    // on a busy machine.
    for (int opening = 1; opening <= 6; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        QPointer<QWidget> form = openFromTheMenu();
        ASSERT_TRUE(form);
        const xcb_window_t window = xWindow(form);
        EXPECT_TRUE(waitFor([&] { return m_display.activeWindow() == window; }))
            << "the window manager left another window active";
        // A request that comes late, or a second one, would be here by now.
        QTest::qWait(300);
        EXPECT_EQ(m_display.requestsHeard(activate, window), 1)
            << "requests for the focus of VER_F";
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(QApplication::focusWidget(), form->findChild<QWidget*>(QStringLiteral("cmdOK")));

        pressKey("Escape");
        EXPECT_TRUE(waitFor([&] {
            runDeferredDeletes();
            return form.isNull();
        })) << "Esc did not close VER_F";
        ASSERT_TRUE(m_main.isVisible()) << "Esc closed the main window";
        EXPECT_TRUE(waitFor([&] { return m_display.activeWindow() == xWindow(&m_main); }));
        if (!form.isNull())
            form->close();
        runDeferredDeletes();
    }
}

// What each window manager makes of a fixed frame with only a close button.
// metacity honours it: no minimise and no maximise, and its minimise key
// leaves the window on the screen (a program's own WM_CHANGE_STATE request
// still minimises it). openbox cannot be told: it allows minimising every
// normal, dialog or utility window whatever its Motif functions say, while it
// honours "no maximise" and "no resize"; it has no minimise key by default.
struct ManagerCase
{
    const char* manager;
    bool allowsMinimise;
    const char* minimiseKey; // nullptr: none
};

TEST_F(VersionWindowOnX11UnderAWindowManager, KeepsItsFrameAndItsPlaceAsTheManagerAllows)
{
    const std::string manager = requiredManager();
    const ManagerCase cases[] = {{"metacity", false, "super+h"}, {"openbox", true, nullptr}};
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [&](const ManagerCase& known) { return manager == known.manager; });
    ASSERT_NE(c, std::end(cases)) << "no expectations for " << manager;

    const QPointer<QWidget> form = openFromTheMenu();
    ASSERT_TRUE(form);
    const xcb_window_t window = xWindow(form);
    ASSERT_TRUE(waitFor(
        [&] { return m_display.property(m_display.root(), "_NET_CLIENT_LIST").contains(window); }));

    const Property actions = m_display.property(window, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* allowed : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
        EXPECT_TRUE(actions.contains(m_display.atom(allowed))) << allowed;
    for (const char* refused :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(actions.contains(m_display.atom(refused))) << refused;
    EXPECT_EQ(actions.contains(m_display.atom("_NET_WM_ACTION_MINIMIZE")), c->allowsMinimise);

    // The client area where it was placed, not where the manager would put it.
    const qreal ratio = form->devicePixelRatioF();
    EXPECT_EQ(m_display.onScreen(window),
              QPoint(qRound(ui::twips(form, 2340) * ratio), qRound(ui::twips(form, 1935) * ratio)));

    // The user's minimise key on VER_F, then a minimise request for the main
    // window, which the manager carries out: once the main window is off the
    // screen, the key has been dealt with too.
    if (!c->minimiseKey)
        return;
    ASSERT_TRUE(waitFor([&] { return m_display.activeWindow() == window; }));
    pressKey(c->minimiseKey);
    m_display.askToMinimise(xWindow(&m_main));
    ASSERT_TRUE(waitFor([&] { return !m_display.viewable(xWindow(&m_main)); }))
        << "the main window was not minimised";
    EXPECT_TRUE(m_display.viewable(window)) << "VER_F was minimised";
    EXPECT_FALSE(form->isMinimized());
}

} // namespace
} // namespace pelquin::test
