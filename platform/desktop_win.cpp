// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

namespace pelquin::platform {

bool desktopAvailable()
{
    return true;
}

} // namespace pelquin::platform
