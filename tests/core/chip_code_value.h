// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The value of a chip code worked out with integers only, as the oracle of
// the answer tests: together with valueText it gives the answer a code must
// produce. It shares no code with the panels' path through doubles, so
// agreement on every code is a check of that path and its rounding.
#pragma once

#include "exact_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pelquin::testing {

inline bool isChipMarker(std::string_view ch)
{
    return ch == "R" || ch == "L";
}

// Position of the second R or L of a chip code, if it has one.
inline std::optional<int> secondChipMarker(std::span<const std::string_view> code)
{
    int seen = 0;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (isChipMarker(code[i]) && ++seen == 2)
            return static_cast<int>(i);
    return std::nullopt;
}

// A chip code with at most one R or L: without one the last character is the
// power of ten; with one the other digits are read around a decimal point in
// its place, and L scales by 10^6.
inline DecimalValue chipValue(std::span<const std::string_view> code)
{
    std::optional<std::size_t> marker;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (isChipMarker(code[i]))
            marker = i;

    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i == marker || (!marker && i + 1 == code.size()))
            continue;
        significand = significand * 10 + static_cast<std::uint64_t>(code[i][0] - '0');
    }
    if (!marker)
        return {significand, code.back()[0] - '0'};
    const int after = static_cast<int>(code.size() - *marker - 1);
    return {significand, -after + (code[*marker] == "L" ? 6 : 0)};
}

} // namespace pelquin::testing
