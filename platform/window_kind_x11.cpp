// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window kind on X11, over a connection of its own to the display the
// window is on (window properties belong to the server, so any client may set
// them). Before the window manager has taken the window on, the state is a
// plain property that the window manager reads when the window is mapped; Qt
// keeps states it finds there when it maps the window. Once it is managed,
// only a request to the window manager changes the state (EWMH,
// _NET_WM_STATE). The focus, too, is the window manager's to hand out on
// request (_NET_ACTIVE_WINDOW), which carries the time of the user's last input
// in the active window (_NET_WM_USER_TIME) so that it counts as that input's
// answer and not as a window pushing itself in front.
//
// The dialog: no WM_TRANSIENT_FOR (a window manager keeps a transient window
// above the window it names) and _NET_WM_STATE_SKIP_TASKBAR; the window stays
// in pagers, an ordinary window on its desktop.
#include "window_kind.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace pelquin::platform {
namespace {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Disconnect
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

ReplyPtr<xcb_get_property_reply_t> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type)
{
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}

// The first value of a 32-bit property, or `fallback`.
std::uint32_t firstValue(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type, std::uint32_t fallback)
{
    const auto reply = readProperty(connection, window, property, type);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return fallback;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

// ICCCM's WM_STATE: set by the window manager while it manages the window,
// Withdrawn (0) or absent before it has taken the window on and after.
bool managedByWindowManager(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return false;
    return firstValue(connection, window, wmState, wmState, 0) != 0;
}

void addStateToProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmState,
                        xcb_atom_t state)
{
    std::vector<xcb_atom_t> states;
    if (const auto reply = readProperty(connection, window, netWmState, XCB_ATOM_ATOM);
        reply && reply->format == 32) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(first, first + reply->value_len);
    }
    if (std::find(states.begin(), states.end(), state) != states.end())
        return;
    states.push_back(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// A request to the window manager about one of its clients (EWMH client
// messages go to the root window).
void askWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                      xcb_atom_t request, const std::array<std::uint32_t, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// Source indication of a request: a normal application.
constexpr std::uint32_t kFromApplication = 1;

void askWindowManagerToAddState(xcb_connection_t* connection, xcb_window_t window,
                                xcb_window_t root, xcb_atom_t netWmState, xcb_atom_t state)
{
    constexpr std::uint32_t kAdd = 1; // _NET_WM_STATE_ADD
    askWindowManager(connection, window, root, netWmState, {kAdd, state, 0, kFromApplication, 0});
}

// The time of the user's last input in a window (EWMH _NET_WM_USER_TIME),
// kept on the window itself or on the one its _NET_WM_USER_TIME_WINDOW names;
// 0 when it is not known.
xcb_timestamp_t lastUserTime(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t userTime = internAtom(connection, "_NET_WM_USER_TIME");
    const xcb_atom_t userTimeWindow = internAtom(connection, "_NET_WM_USER_TIME_WINDOW");
    if (userTime == XCB_ATOM_NONE || userTimeWindow == XCB_ATOM_NONE)
        return 0;
    const xcb_window_t holder =
        firstValue(connection, window, userTimeWindow, XCB_ATOM_WINDOW, window);
    return firstValue(connection, holder, userTime, XCB_ATOM_CARDINAL, 0);
}

// The window over a connection of this code's own, with its place in the
// window tree; no tree when the handle is no window of this display or the
// display cannot be reached.
struct ReachedWindow
{
    std::unique_ptr<xcb_connection_t, Disconnect> connection;
    xcb_window_t window = XCB_WINDOW_NONE;
    ReplyPtr<xcb_query_tree_reply_t> tree;
};

ReachedWindow reach(NativeWindow handle)
{
    ReachedWindow reached;
    if (handle == 0 || handle > std::numeric_limits<xcb_window_t>::max())
        return reached;
    reached.window = static_cast<xcb_window_t>(handle);
    reached.connection.reset(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(reached.connection.get()))
        return reached;
    reached.tree.reset(
        xcb_query_tree_reply(reached.connection.get(),
                             xcb_query_tree(reached.connection.get(), reached.window), nullptr));
    return reached;
}

// A round trip: the server has carried out the requests before the caller
// goes on over its own connection.
bool finish(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !xcb_connection_has_error(connection);
}

} // namespace

bool makeUnlistedDialog(NativeWindow handle)
{
    const ReachedWindow reached = reach(handle);
    const auto& tree = reached.tree;
    if (!tree)
        return false;
    xcb_connection_t* connection = reached.connection.get();
    const xcb_window_t window = reached.window;

    // A top-level window: a child of the root, or of the frame a reparenting
    // window manager put around it.
    const bool managed = managedByWindowManager(connection, window);
    if (tree->parent != tree->root && !managed)
        return false;

    const xcb_atom_t netWmState = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (netWmState == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return false;

    xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    if (managed)
        askWindowManagerToAddState(connection, window, tree->root, netWmState, skipTaskbar);
    else
        addStateToProperty(connection, window, netWmState, skipTaskbar);

    // Carried out before the caller goes on to map the window.
    return finish(connection);
}

WindowAbilities windowAbilities(std::string_view windowSystem)
{
    // Only Qt's X11 platform has windows that are X windows of this display.
    const bool x11 = windowSystem == "xcb";
    return {x11, x11};
}

FocusRequest::FocusRequest(NativeWindow window) : m_window(window)
{
    const ReachedWindow reached = reach(window);
    if (!reached.tree)
        return;
    m_managedMark = internAtom(reached.connection.get(), "WM_STATE");
    askIfManaged();
}

bool FocusRequest::notice(std::string_view eventKind, const void* event)
{
    if (m_asked || m_managedMark == XCB_ATOM_NONE || eventKind != "xcb_generic_event_t" || !event)
        return m_asked;
    // The window manager sets WM_STATE when it takes the window on; the map
    // comes next. The top bit marks an event another client sent.
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    switch (generic->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != m_window || change->atom != m_managedMark)
            return false;
        break;
    }
    case XCB_MAP_NOTIFY:
        if (static_cast<const xcb_map_notify_event_t*>(event)->window != m_window)
            return false;
        break;
    default:
        return false;
    }
    askIfManaged();
    return m_asked;
}

void FocusRequest::askIfManaged()
{
    const ReachedWindow reached = reach(m_window);
    const auto& tree = reached.tree;
    xcb_connection_t* connection = reached.connection.get();
    const xcb_window_t window = reached.window;
    // Only a window manager hands out the focus on request, and only for a
    // window it has taken on.
    if (!tree || !managedByWindowManager(connection, window))
        return;
    // Once, whatever comes of it: asking again would be a window pushing
    // itself in front after the user has moved on.
    m_asked = true;
    const xcb_atom_t activeWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return;
    // Asked even when the window manager has already made it the active
    // window of its own accord: the request then changes nothing.
    const xcb_window_t active =
        firstValue(connection, tree->root, activeWindow, XCB_ATOM_WINDOW, XCB_WINDOW_NONE);
    const xcb_timestamp_t userTime =
        active == XCB_WINDOW_NONE || active == window ? 0 : lastUserTime(connection, active);
    askWindowManager(connection, window, tree->root, activeWindow,
                     {kFromApplication, userTime, active, 0, 0});
    finish(connection);
}

} // namespace pelquin::platform
