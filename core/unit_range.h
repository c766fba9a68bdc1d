// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit ranges the answers are written in: what is measured, its units
// smallest first, and which unit a value takes. Every answer text, the exact
// ones of the hints included, picks its unit here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelquin {

enum class Measure
{
    Resistance,  // ohms
    Capacitance, // picofarads
};

// Unit texts appended to the number, UTF-8.
inline constexpr std::string_view kOhm = "\u03A9";              // Ω
inline constexpr std::string_view kKiloOhm = "K\u03A9";         // KΩ, capital K
inline constexpr std::string_view kMegaOhm = "M\u03A9";         // MΩ
inline constexpr std::string_view kGigaOhm = "G\u03A9";         // GΩ
inline constexpr std::string_view kPicoFarad = "\uFF50\uFF26";  // ｐＦ, full-width
inline constexpr std::string_view kNanoFarad = "\uFF4E\uFF26";  // ｎＦ
inline constexpr std::string_view kMicroFarad = "\u03BC\uFF26"; // μＦ, Greek mu
inline constexpr std::string_view kMilliFarad = "\uFF4D\uFF26"; // ｍＦ

// Each unit is a thousand times the one before it.
using Units = std::array<std::string_view, 4>;
inline constexpr Units kOhmUnits{kOhm, kKiloOhm, kMegaOhm, kGigaOhm};
inline constexpr Units kFaradUnits{kPicoFarad, kNanoFarad, kMicroFarad, kMilliFarad};

constexpr const Units& unitsOf(Measure measure)
{
    return measure == Measure::Resistance ? kOhmUnits : kFaradUnits;
}

// The place in Units of the unit for a value whose leading digit stands at
// 10^order: the smallest unit below 10^3 (below 1 too), each next one three
// orders up, and the largest from 10^9 on, so that 1198.8GΩ stays in GΩ.
constexpr std::size_t unitRangeOf(int order)
{
    if (order < 3)
        return 0;
    const auto range = static_cast<std::size_t>(order / 3);
    return range < Units{}.size() ? range : Units{}.size() - 1;
}

} // namespace pelquin
