// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"

#include <windows.h>

namespace pelquin::platform {

// The Vista style, which draws the controls through the system's visual
// styles, on Windows 10 and 11 alike: Qt 6.8 would pick its windows11 style
// on Windows 11, with flat fields, round frames and a taller menu bar.
std::string_view baseStyleName()
{
    return "windowsvista";
}

bool highContrastRequested()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0))
        return false;
    return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace pelquin::platform
