// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A GTK desktop's theme, as GTK_THEME names it, asks for high contrast or not.
#include "appearance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pelquin::platform {
namespace {

TEST(PosixAppearance, HighContrastComesFromTheGtkThemesName)
{
    const char* saved = std::getenv("GTK_THEME");
    const std::optional<std::string> original =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    struct Case
    {
        const char* theme; // nullptr: unset
        bool highContrast;
    };
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"Adwaita", false},
        {"Adwaita:dark", false},
        {"HighContrast", true},
        {"HighContrastInverse", true},
        {"HighContrast:dark", true},
        {"highcontrast", true},
        {"HIGHCONTRAST:light", true},
        {"High", false},
        {"MyHighContrast", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme ? c.theme : "(unset)");
        if (c.theme)
            ::setenv("GTK_THEME", c.theme, 1);
        else
            ::unsetenv("GTK_THEME");
        EXPECT_EQ(highContrastRequested(), c.highContrast);
    }
    if (original)
        ::setenv("GTK_THEME", original->c_str(), 1);
    else
        ::unsetenv("GTK_THEME");
}

} // namespace
} // namespace pelquin::platform
