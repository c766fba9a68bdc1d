// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A value in each marking, written as real parts are marked, and only where
// the marking writes the value exactly, else nothing.
#pragma once

#include "exact_value.h"

#include <optional>
#include <string>
#include <vector>

namespace pelquin {

// The digits of colour bands, the multiplier last, for `digitBands` digit
// bands (2: the 4-band marking, 3: the 5-band marking), with a first band
// that is not black.
std::optional<std::vector<int>> bandsFor(DecimalValue value, int digitBands);

// The printed code of a chip of `length` characters ("103", "4R7", "1002"),
// with no leading zero.
std::optional<std::string> chipCodeFor(DecimalValue value, int length);

// The EIA-96 code of a value in E96: the entry's number, then the multiplier
// letter (Z ×0.001, Y ×0.01, X ×0.1, A ×1 … F ×100000): 10KΩ is "01C".
std::optional<std::string> eia96CodeFor(DecimalValue value);

// The three-digit code of a capacitance in picofarads: two digits, then the
// multiplier digit, 0 to 7 for ×1 to ×10^7 and 9 for ×0.1, so that small
// ceramics of 1.0 to 9.9ｐＦ read "109" to "999" ("479" is 4.7ｐＦ).
std::optional<std::string> capacitorCodeFor(DecimalValue picofarads);

} // namespace pelquin
