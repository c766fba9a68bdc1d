// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the system's font configuration is the largest single step of a
// window's start-up where fontconfig supplies the fonts (it parses some fifty
// configuration files), and it needs nothing from the window toolkit. Started
// on a thread of its own before the toolkit connects to the display, it is
// done by the time the first window asks for a font. On the same thread it
// looks for a font that can draw the program's text, which would otherwise
// show as boxes without a word of why.
#pragma once

#include <memory>
#include <string_view>

namespace pelquin::platform {

class FontConfigurationPreload
{
public:
    // Starts loading; does nothing where the fonts need no such step. The
    // characters of `sample` (none: no search) are looked for in a single
    // installed font; the view must outlive the loading.
    explicit FontConfigurationPreload(std::u32string_view sample = {});
    // Waits for the loading to end.
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Waits for the loading to end. Called before the first font is asked
    // for; the toolkit would otherwise load the configuration a second time
    // alongside.
    void wait();

    // After wait(): false only when the fonts were searched and no single
    // font has every character of the sample.
    bool sampleDrawable() const;

private:
    struct Loader;
    std::unique_ptr<Loader> m_loader;
};

} // namespace pelquin::platform
