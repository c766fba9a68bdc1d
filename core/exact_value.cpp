// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_value.h"

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace pelquin {

std::string digitsOf(std::uint64_t n)
{
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n != 0);
    return out;
}

DecimalValue bandValue(std::span<const int> bands)
{
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        significand = significand * 10 + static_cast<std::uint64_t>(bands[i]);
    return {significand, bands.back()};
}

std::string numberText(DecimalValue value)
{
    const std::string digits = digitsOf(value.significand);
    const int length = static_cast<int>(digits.size());
    const int shift = value.exponent;
    std::string text;
    std::string fraction;
    if (value.significand == 0 || shift >= 0) {
        text = value.significand == 0 ? "0"
                                      : digits + std::string(static_cast<std::size_t>(shift), '0');
    } else if (length + shift <= 0) {
        text = "0";
        fraction = std::string(static_cast<std::size_t>(-(length + shift)), '0') + digits;
    } else {
        text = digits.substr(0, static_cast<std::size_t>(length + shift));
        fraction = digits.substr(static_cast<std::size_t>(length + shift));
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

std::string valueText(DecimalValue value, Measure measure)
{
    static constexpr std::array<std::string_view, 4> ohms{kOhm, kKiloOhm, kMegaOhm, kGigaOhm};
    static constexpr std::array<std::string_view, 4> farads{kPicoFarad, kNanoFarad, kMicroFarad,
                                                            kMilliFarad};
    const auto& units = measure == Measure::Resistance ? ohms : farads;
    if (value.significand == 0)
        return "0" + std::string(units[0]);

    // The value lies in [10^order, 10^(order + 1)); each unit spans three orders.
    const int length = static_cast<int>(digitsOf(value.significand).size());
    const int order = length - 1 + value.exponent;
    const int range = std::clamp(order / 3, 0, 3);
    return numberText({value.significand, value.exponent - 3 * range}) +
           std::string(units[static_cast<std::size_t>(range)]);
}

} // namespace pelquin
