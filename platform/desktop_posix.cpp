// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display on X11 and Wayland systems. The toolkit's X11 backend aborts
// when its display does not answer, and it is the backend the toolkit takes
// by default even where only a Wayland compositor runs; its Wayland backend
// is a package of its own (qt6-wayland). So the connection is tried here, as
// the toolkit would make it, before the toolkit is started.
#include "desktop.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace pelquin::platform {
namespace {

enum class Route
{
    X11,
    Wayland,
    Other, // offscreen, vnc, eglfs …: no display server to reach
};

// A QT_QPA_PLATFORM entry: a plugin name, optionally followed by its
// arguments after a colon ("xcb:…").
Route routeOf(std::string_view entry)
{
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name == "xcb")
        return Route::X11;
    if (name.substr(0, 7) == "wayland")
        return Route::Wayland;
    return Route::Other;
}

std::vector<std::string_view> entries(std::string_view list)
{
    std::vector<std::string_view> found;
    while (!list.empty()) {
        const auto end = list.find(';');
        if (const std::string_view entry = list.substr(0, end); !entry.empty())
            found.push_back(entry);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    }
    return found;
}

// What the toolkit would meet on each way to a display, worded for the user.
class Session
{
public:
    explicit Session(const SessionProbe& probe) : m_probe(probe)
    {
        m_display = probe.variable("DISPLAY");
        m_wayland = probe.variable("WAYLAND_DISPLAY");
        if (m_display && m_display->empty())
            m_display.reset();
        if (m_wayland && m_wayland->empty())
            m_wayland.reset();
    }

    bool x11()
    {
        if (!m_x11) {
            m_x11 = m_display && m_probe.x11Answers(*m_display);
            if (!m_display)
                m_notes.push_back("DISPLAY is not set, so there is no X display (X11, or Xwayland "
                                  "on a Wayland desktop)");
            else if (!*m_x11)
                m_notes.push_back("DISPLAY=" + *m_display +
                                  ": no X server accepts a connection there");
        }
        return *m_x11;
    }

    bool wayland()
    {
        if (!m_waylandOk) {
            m_waylandOk = false;
            if (!m_wayland) {
                m_notes.push_back("WAYLAND_DISPLAY is not set, so there is no Wayland display");
            } else if (!m_probe.waylandSupportInstalled()) {
                m_missingSupport = true;
                m_notes.push_back("WAYLAND_DISPLAY=" + *m_wayland +
                                  ": Qt's Wayland support (the package qt6-wayland) is not "
                                  "installed");
            } else if (const auto socket = socketPath(); !socket) {
                m_notes.push_back("WAYLAND_DISPLAY=" + *m_wayland +
                                  ": XDG_RUNTIME_DIR, the folder of its socket, is not set");
            } else if (!m_probe.waylandAnswers(*socket)) {
                m_notes.push_back("WAYLAND_DISPLAY=" + *m_wayland +
                                  ": no Wayland compositor listens on " + *socket);
            } else {
                m_waylandOk = true;
            }
        }
        return *m_waylandOk;
    }

    // The message once every way has failed.
    std::string problem(const std::string& lead) const
    {
        std::string text = "pelquin: " + lead + "\n";
        for (const std::string& note : m_notes)
            text += "  " + note + ".\n";
        if (m_missingSupport)
            text += "On a Wayland desktop install qt6-wayland, or xwayland so that the desktop "
                    "runs X11 programs (sudo apt install qt6-wayland xwayland).\n";
        else if (!m_display && !m_wayland)
            text += "Start Pelquin from a graphical desktop session.\n";
        else
            text += "Start Pelquin from a running desktop session, or set DISPLAY or "
                    "WAYLAND_DISPLAY to the display of one.\n";
        return text;
    }

private:
    // Where the Wayland client library looks: the name itself when it is a
    // path, else the name in the session's runtime folder.
    std::optional<std::string> socketPath() const
    {
        if (m_wayland->front() == '/')
            return *m_wayland;
        const auto folder = m_probe.variable("XDG_RUNTIME_DIR");
        if (!folder || folder->empty())
            return std::nullopt;
        return *folder + "/" + *m_wayland;
    }

    const SessionProbe& m_probe;
    std::optional<std::string> m_display;
    std::optional<std::string> m_wayland;
    std::optional<bool> m_x11;
    std::optional<bool> m_waylandOk;
    bool m_missingSupport = false;
    std::vector<std::string> m_notes;
};

bool x11Answers(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandAnswers(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

} // namespace

DisplayChoice chooseDisplay(const SessionProbe& probe)
{
    if (const auto factor = probe.variable("QT_SCALE_FACTOR")) {
        if (std::string problem = scaleFactorProblem(*factor); !problem.empty())
            return {{}, std::move(problem)};
    }
    Session session(probe);
    if (const auto chosen = probe.variable("QT_QPA_PLATFORM"); chosen && !chosen->empty()) {
        // The toolkit takes the first entry of the list that works.
        for (const std::string_view entry : entries(*chosen)) {
            const Route route = routeOf(entry);
            if (route == Route::Other || (route == Route::X11 && session.x11()) ||
                (route == Route::Wayland && session.wayland()))
                return {};
        }
        return {{},
                session.problem("QT_QPA_PLATFORM=" + *chosen +
                                " names no window system that can be reached:") +
                    "Or unset QT_QPA_PLATFORM, and Pelquin takes the display there is.\n"};
    }
    if (session.x11())
        return {"xcb", {}};
    if (session.wayland())
        return {"wayland", {}};
    return {{}, session.problem("no display can be opened to show the window:")};
}

DisplayChoice chooseDisplay(std::function<bool()> waylandSupportInstalled)
{
    SessionProbe probe;
    probe.variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    probe.x11Answers = x11Answers;
    probe.waylandAnswers = waylandAnswers;
    probe.waylandSupportInstalled = std::move(waylandSupportInstalled);
    return chooseDisplay(probe);
}

} // namespace pelquin::platform
