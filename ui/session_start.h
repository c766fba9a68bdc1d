// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program checks of its session before and just after Qt starts: a
// display to show the windows on, and a font that draws their Japanese text.
// Both failures are told in English, since a message in Japanese would itself
// be boxes where the font is missing, and a terminal may not show it either.
#pragma once

#include "desktop.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace pelquin::ui {

// The display for this process, with what Qt knows of its own plugins.
platform::DisplayChoice chooseDisplay();

// The program's arguments for QApplication, with the window system chosen
// (if any) asked for as Qt's own -platform argument, which, unlike
// QT_QPA_PLATFORM, is not handed on to the programs Pelquin starts.
class ToolkitArguments
{
public:
    ToolkitArguments(int argc, char** argv, const std::string& windowSystem);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_added;
    std::vector<char*> m_pointers;
    int m_argc = 0;
};

// Characters of the windows' texts, one or more of each kind they use:
// hiragana, katakana, kanji, full-width digits and letters, half-width
// katakana. A font that has them all draws the windows.
extern const std::u32string_view kJapaneseSample;

// What is said on stderr and in the message box when no font has them.
extern const std::string_view kNoJapaneseFontMessage;

// Says so on stderr, and in a message box over `window` once the event loop
// runs; the program goes on either way.
void reportMissingJapaneseFont(QWidget* window);

} // namespace pelquin::ui
