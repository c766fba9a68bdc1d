// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VER_F's kind as an X server and a window manager see it: the properties on
// the real window, read over a connection of the test's own, and what the
// window manager (openbox in the test run) made of them.
//
// Skipped away from X11; PELQUIN_REQUIRE_X11=1 makes that a failure, and
// PELQUIN_REQUIRE_WM=1 fails the window manager's part when none runs.
#include "main_form.h"
#include "version_form.h"
#include "window_helpers.h"

#include <QGuiApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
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
class XDisplay
{
public:
    XDisplay() : m_connection(xcb_connect(nullptr, &m_screen)) {}
    ~XDisplay() { xcb_disconnect(m_connection); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    xcb_window_t root() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screen && it.rem; ++i)
            xcb_screen_next(&it);
        return it.data->root;
    }

    xcb_atom_t atom(const char* name) const
    {
        const auto length = static_cast<std::uint16_t>(std::strlen(name));
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, length, name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // 32-bit properties only, which all of these are.
    Property property(xcb_window_t window, xcb_atom_t name) const
    {
        Property result;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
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

private:
    int m_screen = 0;
    xcb_connection_t* m_connection;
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

class VersionWindowOnX11 : public ::testing::Test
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
        m_form = load();
        ASSERT_TRUE(m_form);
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
    m_form->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus();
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
    const bool mustRun = required("PELQUIN_REQUIRE_WM");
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

} // namespace
} // namespace pelquin::test
