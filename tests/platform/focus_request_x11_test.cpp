// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus request on a bare X server, where the test plays the window
// manager: it sets WM_STATE itself and hears the requests that reach the root
// window. The events handed to the request are the real ones the server sends
// the window's own client, as a toolkit would pass them on.
//
// Needs an X display; PELQUIN_REQUIRE_X11=1 makes its absence a failure.
#include "window_kind.h"
#include "x_client.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace pelquin::platform {
namespace {

using test::XClient;

struct Connection : XClient
{
    void setCardinal(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     std::uint32_t value) const
    {
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, property, type, 32, 1,
                            &value);
        sync();
    }
};

xcb_window_t newWindow(const Connection& on, std::uint32_t eventMask)
{
    const xcb_window_t window = xcb_generate_id(on.connection());
    xcb_create_window(on.connection(), XCB_COPY_FROM_PARENT, window, on.root(), 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &eventMask);
    on.sync();
    return window;
}

// WM_STATE's first word (ICCCM 4.1.3.1).
constexpr std::uint32_t kWithdrawn = 0, kNormal = 1, kIconic = 3;
constexpr xcb_timestamp_t kLastInput = 1234;

class FocusRequestOnX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An X server resets when its last client leaves, and a reset one
        // takes a moment to accept the next: a client kept for the whole run
        // holds it from one test to the next.
        static const XClient holdsTheServer;
        if (!m_program.connected()) {
            const char* required = std::getenv("PELQUIN_REQUIRE_X11");
            if (required && std::string_view(required) == "1")
                FAIL() << "no X display";
            GTEST_SKIP() << "needs an X display";
        }
        m_window =
            newWindow(m_program, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        // The window the user was working in, with the time of their last input.
        m_active = newWindow(m_program, XCB_EVENT_MASK_PROPERTY_CHANGE);
        m_program.setCardinal(m_active, m_program.atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL,
                              kLastInput);
        m_program.setCardinal(m_program.root(), m_program.atom("_NET_ACTIVE_WINDOW"),
                              XCB_ATOM_WINDOW, m_active);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_manager.connection(), m_manager.root(), XCB_CW_EVENT_MASK,
                                     &mask);
        m_manager.sync();
    }
    void TearDown() override
    {
        xcb_delete_property(m_program.connection(), m_program.root(),
                            m_program.atom("_NET_ACTIVE_WINDOW"));
        m_program.sync();
    }

    void setState(xcb_window_t window, std::uint32_t state) const
    {
        const xcb_atom_t wmState = m_program.atom("WM_STATE");
        m_program.setCardinal(window, wmState, wmState, state);
    }

    // Hands the request every event the program's connection has received.
    void passEvents(FocusRequest& request, std::string_view kind = "xcb_generic_event_t")
    {
        for (xcb_generic_event_t* event : m_program.events()) {
            request.notice(kind, event);
            std::free(event);
        }
    }

    // The focus requests that reached the window manager since the last call.
    std::vector<xcb_client_message_event_t> requests() const
    {
        std::vector<xcb_client_message_event_t> heard;
        const xcb_atom_t activate = m_manager.atom("_NET_ACTIVE_WINDOW");
        for (xcb_generic_event_t* event : m_manager.events()) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == activate)
                heard.push_back(*message);
            std::free(event);
        }
        return heard;
    }

    Connection m_program;
    Connection m_manager;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_window_t m_active = XCB_WINDOW_NONE;
};

TEST_F(FocusRequestOnX11, AsksOnceWhenTheWindowManagerHasTakenTheWindowOn)
{
    FocusRequest request(m_window);
    EXPECT_FALSE(request.asked());

    // Not yet taken on: mapped (with no window manager to redirect the map),
    // a property of the toolkit's, WM_STATE withdrawn.
    xcb_map_window(m_program.connection(), m_window);
    m_program.setCardinal(m_window, m_program.atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 1);
    setState(m_window, kWithdrawn);
    passEvents(request);
    EXPECT_FALSE(request.asked());
    EXPECT_TRUE(requests().empty());

    // Taken on from here, but none of these tells it so: an event from a
    // toolkit of another window system, the same mark on another window, and
    // another property of the window.
    setState(m_window, kNormal);
    passEvents(request, "windows_generic_MSG");
    setState(m_active, kNormal);
    passEvents(request);
    m_program.setCardinal(m_window, m_program.atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 2);
    passEvents(request);
    EXPECT_FALSE(request.asked());
    EXPECT_TRUE(requests().empty());

    // The window manager marks it (again, here) as taken on.
    setState(m_window, kNormal);
    passEvents(request);
    EXPECT_TRUE(request.asked());
    const std::vector<xcb_client_message_event_t> heard = requests();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].window, m_window);
    EXPECT_EQ(heard[0].format, 32);
    // From an application, as the answer to the last input in the active window.
    const std::array<std::uint32_t, 3> data{1, kLastInput, m_active};
    EXPECT_TRUE(std::equal(data.begin(), data.end(), heard[0].data.data32));

    // Minimised and shown again, mapped again: never a second request.
    setState(m_window, kIconic);
    setState(m_window, kNormal);
    xcb_unmap_window(m_program.connection(), m_window);
    xcb_map_window(m_program.connection(), m_window);
    passEvents(request);
    EXPECT_TRUE(requests().empty());
}

TEST_F(FocusRequestOnX11, AsksAtOnceForAWindowAlreadyTakenOn)
{
    setState(m_window, kNormal);
    FocusRequest request(m_window);
    EXPECT_TRUE(request.asked());
    passEvents(request);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(FocusRequestOnX11, AsksNothingForAHandleThatIsNoWindow)
{
    FocusRequest request(0);
    setState(m_window, kNormal);
    passEvents(request);
    EXPECT_FALSE(request.asked());
    EXPECT_TRUE(requests().empty());
}

TEST(WindowAbilities, OnlyForQtsX11Platform)
{
    const WindowAbilities x11 = windowAbilities("xcb");
    EXPECT_TRUE(x11.unlistedDialog);
    EXPECT_TRUE(x11.askForFocus);
    // Their window handles are no X windows, though an X display may be there.
    for (const char* other : {"offscreen", "wayland", "minimal", "windows", ""}) {
        const WindowAbilities none = windowAbilities(other);
        EXPECT_FALSE(none.unlistedDialog || none.askForFocus) << other;
    }
}

} // namespace
} // namespace pelquin::platform
