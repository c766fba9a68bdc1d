// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pelquin: one main window; the program ends when its last window closes.
#include "application.h"
#include "desktop.h"
#include "font_preload.h"
#include "main_form.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!pelquin::platform::desktopAvailable()) {
        std::fputs(pelquin::platform::kNoDesktopMessage.data(), stderr);
        return 1;
    }
    pelquin::platform::FontConfigurationPreload fonts; // while the display connects
    QApplication app(argc, argv);
    fonts.wait(); // before prepareApplication() asks for the window's font
    pelquin::ui::prepareApplication();
    pelquin::ui::MainForm window(nullptr, pelquin::ui::MainForm::Loading::VisibleFirst);
    window.show();
    return QApplication::exec();
}
