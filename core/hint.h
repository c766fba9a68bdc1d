// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint an answer box carries: lines of text for the eye, the same read
// aloud for a screen reader, and what the window draws of the part itself.
// Panels hand over only data; the drawing is made by the window when the
// tooltip opens, so a calculation pays nothing for it.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelquin {

// An axial part with colour bands, as it lies with its first band on the left.
// Colours are named as the lists name them ("茶", "金", "無色"), so the window
// paints each with the swatch of the same name.
struct BandedPart
{
    enum class Body
    {
        CarbonFilm, // beige: the usual body of a 4-band resistor
        MetalFilm,  // light blue: the usual body of a 5-band resistor
    };
    Body body = Body::CarbonFilm;
    std::vector<std::string_view> bands; // digit bands, then the multiplier band
    std::string_view tolerance;          // set apart at the right end; empty: none picked
    // What the drawing writes beneath the bands, so that no band is told by
    // its colour alone: the digit of each band of `bands`, the multiplier
    // band's included ("4", "7", "2"), and the range of the tolerance band
    // ("±5％", below 10ｐＦ "±0.5ｐＦ"; empty with none picked).
    std::vector<std::string> digits = {};
    std::string toleranceText = {};
};

// A chip resistor with its code as printed on it ("4R7", "103").
struct ChipPart
{
    std::string code;
};

using PartDrawing = std::variant<std::monostate, BandedPart, ChipPart>;

struct Hint
{
    std::string text;   // the tooltip's lines, with the symbols (Ω, ±, 〜); empty: no hint
    std::string spoken; // the same for a screen reader, the symbols in words
    PartDrawing part;   // nothing, a banded part or a chip
    PartDrawing turned; // the part turned round, when the hint reads it from the other end
};

} // namespace pelquin
