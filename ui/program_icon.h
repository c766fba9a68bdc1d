// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon, shared by the main window and the version window.
#pragma once

#include <QIcon>

namespace pelquin::ui {

// Every drawn size of the resistor picture, 16 to 256 px.
QIcon programIcon();

} // namespace pelquin::ui
