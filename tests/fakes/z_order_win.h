// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stacking of real top-level windows, for the Windows window tests.
#pragma once

#include <windows.h>

namespace pelquin::test {

// Where the window is in the z-order of top-level windows, 0 at the top; -1
// when it is not a top-level window.
inline int zPlace(HWND window)
{
    int place = 0;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT), ++place)
        if (w == window)
            return place;
    return -1;
}

} // namespace pelquin::test
