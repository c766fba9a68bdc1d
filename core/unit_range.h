// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit ranges the answers are written in: what is measured, its units
// smallest first, and which unit a value takes. Every answer text, the exact
// ones of the hints included, picks its unit here.
#pragma once

#include "number_text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace pelquin {

enum class Measure
{
    Resistance,  // ohms
    Capacitance, // picofarads
};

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
