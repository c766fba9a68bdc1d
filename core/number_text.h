// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading composed code texts as numbers, and writing numbers as answer texts.
// A panel composes a code text from the picks ("47E2": two digit bands, E, the
// multiplier band; "4.7": a chip code's R as the decimal point), reads it with
// CODE_VAL or DEC_VAL and writes the answer with OHM_RTN or PF_RTN: "4.7KΩ".
//
// The decimal point is always ".", whatever the process locale.
#pragma once

#include "unit_range.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelquin {

// Reads the longest leading decimal number of `text`: digits, at most one ".",
// then optionally "E" and exponent digits. The rest is ignored; an empty
// prefix reads as 0. "47E2" gives 4700, "01E0" gives 1, "E5" gives 0.
// The result is the double nearest to the exact value (infinity when that
// value is beyond the double range).
double CODE_VAL(std::string_view text);

// Reads a chip code text made of digits and one "." anywhere ("4.7", ".47",
// "47."), giving the double nearest to its decimal value. Anything after the
// leading run of digits with at most one point is ignored.
double DEC_VAL(std::string_view text);

// The decimal text of x rounded to 15 significant digits, never in exponent
// form: no trailing zeros after the point, no trailing point, a single "0"
// before the point below 1. 470.00000000000006 gives "470".
std::string NUM_TXT(double x);

// Resistance in ohms as an answer text ("4.7KΩ"), or nothing when x is
// negative, not a number, or 10^12 and above.
std::optional<std::string> OHM_RTN(double x);

// Capacitance in picofarads as an answer text ("220ｐＦ", "10ｎＦ"), with the
// same ranges as OHM_RTN.
std::optional<std::string> PF_RTN(double x);

} // namespace pelquin
