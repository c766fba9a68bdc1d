// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading composed code texts as numbers, and writing numbers as answer texts.
//
// How a pick becomes an answer text: a panel stores what the user picked (a
// digit value for a colour band, a character for a chip position). On a
// calculate press it composes a code text from the stored pieces, such as
// "47E2" (two digit bands, the letter E, the multiplier band) or "4.7" (a chip
// code whose R stands for the decimal point), reads it with CODE_VAL or
// DEC_VAL, and hands the number to OHM_RTN or PF_RTN, which pick the unit range
// and write the number with NUM_TXT followed directly by the unit: "4.7KΩ".
//
// Nothing here looks at the process locale: the decimal point is always "."
// (a decimal-comma locale must not turn "4.7KΩ" into "4,7KΩ").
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
