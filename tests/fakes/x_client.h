// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A client of the test's own on the X display (DISPLAY), to see and change
// what the server holds as any other client would. Only for tests that link
// xcb.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pelquin::test {

class XClient
{
public:
    XClient() : m_connection(xcb_connect(nullptr, &m_screen)) {}
    ~XClient() { xcb_disconnect(m_connection); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return !xcb_connection_has_error(m_connection); }
    xcb_connection_t* connection() const { return m_connection; }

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

    // A round trip: the server has carried out every request sent before it,
    // and the events they caused are in.
    void sync() const
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // The events that have come in by now, each to be freed by the caller.
    std::vector<xcb_generic_event_t*> events() const
    {
        sync();
        std::vector<xcb_generic_event_t*> arrived;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            arrived.push_back(event);
        return arrived;
    }

private:
    int m_screen = 0;
    xcb_connection_t* m_connection;
};

} // namespace pelquin::test
