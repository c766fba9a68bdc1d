// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon's drawn sizes as pixel words, generated at build time from
// resources/icons/png by embed_icon_pixels.
#pragma once

#include <cstdint>
#include <span>

namespace pelquin::ui {

struct IconPixels
{
    int side;                  // the picture is side × side pixels
    const std::uint32_t* argb; // premultiplied ARGB32, rows top to bottom
};

// Every drawn size, smallest first.
std::span<const IconPixels> programIconPixels();

} // namespace pelquin::ui
