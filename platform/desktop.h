// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this session can show the program's windows, and through which of
// the toolkit's window systems.
//
// Where the toolkit cannot reach its display it aborts with a message that
// names no cause (and a desktop records a crash), and a scale factor of 0 or
// less leaves an invisible window running for ever. Both are found here first,
// before the toolkit starts, and told to the user in words.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelquin::platform {

struct DisplayChoice
{
    // The toolkit's window system to ask for ("xcb", "wayland"); empty to
    // leave the choice to the toolkit (a platform chosen by hand, Windows).
    std::string windowSystem;
    // What to tell the user when no window can be shown; empty when one can.
    std::string problem;

    bool usable() const { return problem.empty(); }
};

// What the choice looks at, so that it can be tried without a real session.
struct SessionProbe
{
    // An environment variable's value; nullopt when it is not set.
    std::function<std::optional<std::string>(const char* name)> variable;
    // Whether an X server accepts a connection at this display name.
    std::function<bool(const std::string& display)> x11Answers;
    // Whether a Wayland compositor listens on this socket path.
    std::function<bool(const std::string& socketPath)> waylandAnswers;
    // Whether the toolkit's Wayland support is installed; asked only when
    // Wayland is the way left.
    std::function<bool()> waylandSupportInstalled;
};

// Where an X display is reachable the windows go there, Xwayland included:
// there the window manager honours the version window's kind (its place and
// no task bar button), which Wayland's own window protocol cannot ask for.
// Native Wayland is taken when there is no X display. QT_QPA_PLATFORM, when
// set, is the user's choice and is only checked.
DisplayChoice chooseDisplay(const SessionProbe& probe);

// The same for this process: its environment and real connection attempts.
// `waylandSupportInstalled` comes from the toolkit, which knows its plugins.
DisplayChoice chooseDisplay(std::function<bool()> waylandSupportInstalled);

// What is wrong with QT_SCALE_FACTOR's value, for the user; empty when it is
// a usable factor.
std::string scaleFactorProblem(const std::string& value);

} // namespace pelquin::platform
