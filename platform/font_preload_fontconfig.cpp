// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_preload.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace pelquin::platform {

struct FontConfigurationPreload::Loader
{
    // fontconfig keeps the loaded configuration for the whole process; the
    // toolkit's own FcInit() then finds it ready.
    std::thread thread{[] { FcInit(); }};
};

FontConfigurationPreload::FontConfigurationPreload() : m_loader(std::make_unique<Loader>()) {}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (m_loader->thread.joinable())
        m_loader->thread.join();
}

} // namespace pelquin::platform
