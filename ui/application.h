// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every Pelquin process does once its QApplication exists and before the
// first window: the program's identity, and Qt's own Japanese texts so that
// message boxes show Qt's Japanese button captions.
#pragma once

namespace pelquin::ui {

void prepareApplication();

} // namespace pelquin::ui
