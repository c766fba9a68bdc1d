// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer a marking must produce, worked out with integers only: the
// marking's value as significand × 10^exponent, the unit range picked by the
// count of digits, and the answer text built digit by digit. It shares no code
// with the panels' path through doubles, so agreement on every marking is a
// check of that path and its rounding.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelquin::testing {

struct ExactValue
{
    std::uint64_t significand;
    int exponent;
};

enum class Quantity
{
    Resistance,  // ohms
    Capacitance, // picofarads
};

inline std::optional<std::string> expectedAnswer(ExactValue value, Quantity quantity)
{
    static constexpr std::array<std::string_view, 4> ohms{"\u03A9", "K\u03A9", "M\u03A9",
                                                          "G\u03A9"};
    static constexpr std::array<std::string_view, 4> farads{"\uFF50\uFF26", "\uFF4E\uFF26",
                                                            "\u03BC\uFF26", "\uFF4D\uFF26"};
    const auto& units = quantity == Quantity::Resistance ? ohms : farads;

    if (value.significand == 0)
        return "0" + std::string(units[0]);

    std::string digits;
    for (std::uint64_t s = value.significand; s != 0; s /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + s % 10));

    // The value lies in [10^order, 10^(order + 1)); each range spans three orders.
    const int order = static_cast<int>(digits.size()) - 1 + value.exponent;
    const int range = order < 3 ? 0 : order / 3;
    if (range >= 4)
        return std::nullopt;

    const int shift = value.exponent - 3 * range;
    std::string text;
    if (shift >= 0) {
        text = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int whole = static_cast<int>(digits.size()) + shift;
        std::string fraction;
        if (whole <= 0) {
            text = "0";
            fraction = std::string(static_cast<std::size_t>(-whole), '0') + digits;
        } else {
            text = digits.substr(0, static_cast<std::size_t>(whole));
            fraction = digits.substr(static_cast<std::size_t>(whole));
        }
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            text += "." + fraction;
    }
    return text + std::string(units[static_cast<std::size_t>(range)]);
}

// Colour bands: the digit bands make the significand, the last band is the
// power of ten.
inline ExactValue bandValue(std::span<const int> digits)
{
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i + 1 < digits.size(); ++i)
        significand = significand * 10 + static_cast<std::uint64_t>(digits[i]);
    return {significand, digits.back()};
}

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
inline ExactValue chipValue(std::span<const std::string_view> code)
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
