// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The E-series of preferred values (IEC 60063): the tables, which series hold
// a value, which series a tolerance calls for, what a parts drawer holds, and
// the standard values next to one that is not.
#pragma once

#include "exact_value.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pelquin {

struct ESeries
{
    std::string_view name;
    int digits;                 // significant digits of each entry: 2 or 3
    std::span<const int> steps; // the decade's entries as integers: 10 for 1.0, 100 for 1.00
};

// The preferred-number series of IEC 60063, one decade each, written from the
// standard's tables. Up to E24 they are not the rounded geometric series
// 10^(i/n): the standard keeps older values such as 2.7, 3.3 and 4.7 (the
// geometric series would give 2.6, 3.2 and 4.6) and 8.2 for 8.3. E48 and E96
// are the geometric series rounded to three digits; E192 is too, except 9.20
// where the rounding gives 9.19.
inline constexpr std::array<int, 3> kE3{10, 22, 47};
inline constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
inline constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
inline constexpr std::array<int, 24> kE24{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
inline constexpr std::array<int, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
inline constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
inline constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Coarsest first: the order in which a hint names them.
inline constexpr std::array<ESeries, 7> kESeries{{
    {"E3", 2, kE3},
    {"E6", 2, kE6},
    {"E12", 2, kE12},
    {"E24", 2, kE24},
    {"E48", 3, kE48},
    {"E96", 3, kE96},
    {"E192", 3, kE192},
}};

// Names of the series that hold the value, coarsest first. A value is in
// every series that holds its significant digits, whatever the marking it came
// from: 1.0 from two digit bands is the 1.00 of E48, E96 and E192 too. Zero is
// in none.
std::vector<std::string_view> seriesHolding(DecimalValue value);

bool inSeries(const ESeries& series, DecimalValue value);

// The series of that name; E3 for any other.
const ESeries& seriesNamed(std::string_view name);

// The series a tolerance in hundredths of a percent calls for: E192 up to
// ±0.5 %, E96 for ±1 %, E48 for ±2 %, E24 for ±5 %, E12 for ±10 %, E6 for
// ±20 % and E3 for anything wider.
const ESeries& seriesForTolerance(int hundredths);

// What a parts drawer holds for a series: the series itself and, for the
// series finer than E24 (the tolerances tighter than ±5 %), E24 as well, since
// E24 values are made and sold at ±1 % and ±2 % too. Finest first.
std::vector<const ESeries*> stockFor(const ESeries& series);

bool inAny(std::span<const ESeries* const> series, DecimalValue value);

// The members of the series' union just below and just above a positive value
// of at most three significant digits (as every marking gives) that none of
// them holds.
std::pair<DecimalValue, DecimalValue> nearestValues(std::span<const ESeries* const> series,
                                                    DecimalValue value);

} // namespace pelquin
