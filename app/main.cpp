// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pelquin: one main window; the program ends when its last window closes.
#include "application.h"
#include "font_preload.h"
#include "main_form.h"
#include "session_start.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const pelquin::platform::DisplayChoice display = pelquin::ui::chooseDisplay();
    if (!display.usable()) {
        std::fputs(display.problem.c_str(), stderr);
        return 1;
    }
    // While the display connects.
    pelquin::platform::FontConfigurationPreload fonts(pelquin::ui::kJapaneseSample);
    pelquin::ui::ToolkitArguments arguments(argc, argv, display.windowSystem);
    QApplication app(arguments.argc(), arguments.argv());
    fonts.wait(); // before prepareApplication() asks for the window's font
    pelquin::ui::prepareApplication();
    pelquin::ui::MainForm window(nullptr, pelquin::ui::MainForm::Loading::VisibleFirst);
    window.show();
    if (!fonts.sampleDrawable())
        pelquin::ui::reportMissingJapaneseFont(&window);
    return QApplication::exec();
}
