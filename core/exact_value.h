// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact decimal values and their answer texts. A value is an integer
// significand and a power of ten, never a double, so a text such as
// 4.68825KΩ is written digit for digit and can show no binary noise. The
// answers of the calculate buttons go through doubles (number_text.h); this
// is the exact form of the same unit rule, for texts that need more digits
// than those answers carry.
#pragma once

#include "unit_range.h"

#include <cstdint>
#include <span>
#include <string>

namespace pelquin {

// significand × 10^exponent
struct DecimalValue
{
    std::uint64_t significand;
    int exponent;
};

// 10^n, for n from 0 to 19.
std::uint64_t powerOfTen(int n);

// The count of decimal digits of n, 1 for zero.
int digitCount(std::uint64_t n);

// The same value with no trailing zero in its significand: 1.0 and 1.00 are
// both {1, 0}; zero is {0, 0}.
DecimalValue normalised(DecimalValue value);

// The power of ten of the leading digit: 4700 is 3, 0.47 is -1; 0 for zero.
int leadingOrder(DecimalValue value);

// Compares two values whatever their digits: negative, zero or positive as a
// is below, equal to or above b.
int compare(DecimalValue a, DecimalValue b);

// The decimal digits of n, "0" for zero.
std::string digitsOf(std::uint64_t n);

// The value of colour bands: the digit bands make the significand, the last
// band is the power of ten ({4, 7, 2} is 47 × 10^2).
DecimalValue bandValue(std::span<const int> bands);

// The number digit for digit, with no trailing zero after the point and no
// unit: {1, -1} is "0.1", {47, 3} is "47000".
std::string numberText(DecimalValue value);

// The value as the panels write it: the number in the unit range OHM_RTN or
// PF_RTN would pick, then the unit ("4.465KΩ", "800ｐＦ"), with every digit of
// the value and no trailing zero after the point. Values from 10^12 up stay in
// the largest unit ("1198.8GΩ").
std::string valueText(DecimalValue value, Measure measure);

} // namespace pelquin
