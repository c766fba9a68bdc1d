// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of a display on X11/Wayland systems, over a session of the test's
// own: which variables are set, which X server and which Wayland socket
// answer, and whether Qt's Wayland plugin is installed.
#include "desktop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pelquin::platform {
namespace {

struct Case
{
    const char* name;
    std::map<std::string, std::string> variables;
    bool waylandPlugin;
    // The window system asked for; "" when the choice is left to Qt.
    const char* windowSystem;
    // Texts the message must hold; none when the session is usable.
    std::vector<std::string> problemHolds;
};

// Only these answer: the X server at :1 and the compositor's socket
// /run/user/7/wayland-1.
DisplayChoice choose(const Case& c, bool* pluginAsked = nullptr)
{
    SessionProbe probe;
    probe.variable = [&c](const char* name) -> std::optional<std::string> {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? std::nullopt : std::optional(found->second);
    };
    probe.x11Answers = [](const std::string& display) { return display == ":1"; };
    probe.waylandAnswers = [](const std::string& path) { return path == "/run/user/7/wayland-1"; };
    probe.waylandSupportInstalled = [&c, pluginAsked] {
        if (pluginAsked)
            *pluginAsked = true;
        return c.waylandPlugin;
    };
    return chooseDisplay(probe);
}

const std::string kRuntime = "/run/user/7";

TEST(DisplayChoiceTest, TakesAReachableDisplayOrSaysWhyThereIsNone)
{
    const Case cases[] = {
        {"nothing set",
         {},
         true,
         "",
         {"DISPLAY is not set", "WAYLAND_DISPLAY is not set", "graphical desktop session"}},
        {"empty variables count as unset",
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         true,
         "",
         {"DISPLAY is not set", "WAYLAND_DISPLAY is not set"}},
        {"an X server", {{"DISPLAY", ":1"}}, false, "xcb", {}},
        {"no X server at DISPLAY",
         {{"DISPLAY", ":9"}},
         true,
         "",
         {"DISPLAY=:9", "no X server", "WAYLAND_DISPLAY is not set"}},
        {"Xwayland is taken before native Wayland",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
         true,
         "xcb",
         {}},
        {"Wayland without Xwayland",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
         true,
         "wayland",
         {}},
        {"Wayland when the X server at DISPLAY is gone",
         {{"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
         true,
         "wayland",
         {}},
        {"a socket named by its path",
         {{"WAYLAND_DISPLAY", "/run/user/7/wayland-1"}},
         true,
         "wayland",
         {}},
        {"only Wayland, without Qt's Wayland plugin",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
         false,
         "",
         {"WAYLAND_DISPLAY=wayland-1", "qt6-wayland", "xwayland", "DISPLAY is not set"}},
        {"no compositor on the socket",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", kRuntime}},
         true,
         "",
         {"WAYLAND_DISPLAY=wayland-9", "/run/user/7/wayland-9"}},
        {"no runtime folder for the socket",
         {{"WAYLAND_DISPLAY", "wayland-1"}},
         true,
         "",
         {"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR"}},
        {"a platform without a display server", {{"QT_QPA_PLATFORM", "offscreen"}}, false, "", {}},
        {"X11 chosen by hand, without its server",
         {{"QT_QPA_PLATFORM", "xcb"},
          {"DISPLAY", ":9"},
          {"WAYLAND_DISPLAY", "wayland-1"},
          {"XDG_RUNTIME_DIR", kRuntime}},
         true,
         "",
         {"QT_QPA_PLATFORM=xcb", "DISPLAY=:9", "unset QT_QPA_PLATFORM"}},
        {"a list chosen by hand whose second entry works",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         false,
         "",
         {}},
        {"Wayland chosen by hand, without the plugin",
         {{"QT_QPA_PLATFORM", "wayland-egl"},
          {"WAYLAND_DISPLAY", "wayland-1"},
          {"XDG_RUNTIME_DIR", kRuntime}},
         false,
         "",
         {"QT_QPA_PLATFORM=wayland-egl", "qt6-wayland"}},
        {"X11 chosen by hand with its arguments",
         {{"QT_QPA_PLATFORM", "xcb:foo=1"}, {"DISPLAY", ":1"}},
         false,
         "",
         {}},
        {"a scale factor of 0, with a display",
         {{"DISPLAY", ":1"}, {"QT_SCALE_FACTOR", "0"}},
         true,
         "",
         {"QT_SCALE_FACTOR=0"}},
    };
    for (const Case& c : cases) {
        const DisplayChoice choice = choose(c);
        EXPECT_EQ(choice.windowSystem, c.windowSystem) << c.name;
        EXPECT_EQ(choice.usable(), c.problemHolds.empty()) << c.name << ": " << choice.problem;
        for (const std::string& text : c.problemHolds)
            EXPECT_NE(choice.problem.find(text), std::string::npos)
                << c.name << ": no \"" << text << "\" in:\n"
                << choice.problem;
    }
}

// Looking through Qt's plugin folders is left for when there is no X display.
TEST(DisplayChoiceTest, AsksForTheWaylandPluginOnlyWithoutAnXDisplay)
{
    bool asked = false;
    const Case withX{"", {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}}, true, "", {}};
    EXPECT_EQ(choose(withX, &asked).windowSystem, "xcb");
    EXPECT_FALSE(asked);
    const Case withoutX{"", {{"WAYLAND_DISPLAY", "/run/user/7/wayland-1"}}, true, "", {}};
    EXPECT_EQ(choose(withoutX, &asked).windowSystem, "wayland");
    EXPECT_TRUE(asked);
}

} // namespace
} // namespace pelquin::platform
