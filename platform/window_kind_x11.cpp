// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window kind on X11, over a connection of its own to the display the
// window is on (window properties belong to the server, so any client may set
// them). Before the window manager has taken the window on, the state is a
// plain property that the window manager reads when the window is mapped; Qt
// keeps states it finds there when it maps the window. Once it is managed,
// only a request to the window manager changes the state (EWMH,
// _NET_WM_STATE).
#include "window_kind.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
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

// ICCCM's WM_STATE: set by the window manager while it manages the window,
// Withdrawn (0) or absent before it has taken the window on and after.
bool managedByWindowManager(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return false;
    const auto reply = readProperty(connection, window, wmState, wmState);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    std::uint32_t state = 0;
    std::memcpy(&state, xcb_get_property_value(reply.get()), sizeof state);
    return state != 0;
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

void askWindowManagerToAddState(xcb_connection_t* connection, xcb_window_t window,
                                xcb_window_t root, xcb_atom_t netWmState, xcb_atom_t state)
{
    constexpr std::uint32_t kAdd = 1;             // _NET_WM_STATE_ADD
    constexpr std::uint32_t kFromApplication = 1; // source indication: a normal application
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = netWmState;
    message.data.data32[0] = kAdd;
    message.data.data32[1] = state;
    message.data.data32[3] = kFromApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

bool makeUnlistedDialog(NativeWindow handle)
{
    if (handle == 0 || handle > std::numeric_limits<xcb_window_t>::max())
        return false;
    const auto window = static_cast<xcb_window_t>(handle);

    const std::unique_ptr<xcb_connection_t, Disconnect> owned(xcb_connect(nullptr, nullptr));
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection))
        return false;

    // A window of this display, and a top-level one: a child of the root, or
    // of the frame a reparenting window manager put around it.
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return false;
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

    // A round trip: the server has carried out the changes before the caller
    // goes on to map the window over its own connection.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !xcb_connection_has_error(connection);
}

} // namespace pelquin::platform
