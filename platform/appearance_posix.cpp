// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"

#include <cstdlib>

namespace pelquin::platform {

std::string_view baseStyleName()
{
    return "fusion";
}

// A GTK desktop's high-contrast themes are named HighContrast and
// HighContrastInverse; GTK_THEME names the theme, optionally followed by a
// colon and its variant ("HighContrast:dark").
bool highContrastRequested()
{
    const char* theme = std::getenv("GTK_THEME");
    if (!theme)
        return false;
    constexpr std::string_view kPrefix = "highcontrast";
    const std::string_view name(theme);
    if (name.size() < kPrefix.size())
        return false;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kPrefix[i])
            return false;
    }
    return true;
}

} // namespace pelquin::platform
