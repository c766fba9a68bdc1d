// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_preload.h"

namespace pelquin::platform {

// The system's own font list needs no loading step of this kind.
struct FontConfigurationPreload::Loader
{
};

FontConfigurationPreload::FontConfigurationPreload() = default;
FontConfigurationPreload::~FontConfigurationPreload() = default;

void FontConfigurationPreload::wait() {}

} // namespace pelquin::platform
