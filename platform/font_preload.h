// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the system's font configuration is the largest single step of a
// window's start-up where fontconfig supplies the fonts (it parses some fifty
// configuration files), and it needs nothing from the window toolkit. Started
// on a thread of its own before the toolkit connects to the display, it is
// done by the time the first window asks for a font.
#pragma once

#include <memory>

namespace pelquin::platform {

class FontConfigurationPreload
{
public:
    // Starts loading; does nothing where the fonts need no such step.
    FontConfigurationPreload();
    // Waits for the loading to end.
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Waits for the loading to end. Called before the first font is asked
    // for; the toolkit would otherwise load the configuration a second time
    // alongside.
    void wait();

private:
    struct Loader;
    std::unique_ptr<Loader> m_loader;
};

} // namespace pelquin::platform
