// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_preload.h"

namespace pelquin::platform {

// The system's own font list needs no loading step of this kind, and the
// systems without fontconfig (Windows) bring Japanese fonts of their own.
struct FontConfigurationPreload::Loader
{
};

FontConfigurationPreload::FontConfigurationPreload(std::u32string_view) {}
FontConfigurationPreload::~FontConfigurationPreload() = default;

void FontConfigurationPreload::wait() {}

bool FontConfigurationPreload::sampleDrawable() const
{
    return true;
}

} // namespace pelquin::platform
