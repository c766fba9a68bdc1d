// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_value.h"

#include "number_text.h"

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

std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int digitCount(std::uint64_t n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

DecimalValue normalised(DecimalValue value)
{
    if (value.significand == 0)
        return {0, 0};
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

int leadingOrder(DecimalValue value)
{
    return value.significand == 0 ? 0 : digitCount(value.significand) - 1 + value.exponent;
}

int compare(DecimalValue a, DecimalValue b)
{
    if (a.significand == 0 || b.significand == 0)
        return (a.significand != 0) - (b.significand != 0);
    if (leadingOrder(a) != leadingOrder(b))
        return leadingOrder(a) < leadingOrder(b) ? -1 : 1;
    // The same leading order: the significands compare once they have as many digits.
    a = normalised(a);
    b = normalised(b);
    const int da = digitCount(a.significand);
    const int db = digitCount(b.significand);
    const std::uint64_t x = a.significand * powerOfTen(db > da ? db - da : 0);
    const std::uint64_t y = b.significand * powerOfTen(da > db ? da - db : 0);
    return (x > y) - (x < y);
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
    const Units& units = unitsOf(measure);
    if (value.significand == 0)
        return "0" + std::string(units[0]);
    const std::size_t range = unitRangeOf(leadingOrder(value));
    return numberText({value.significand, value.exponent - 3 * static_cast<int>(range)}) +
           std::string(units[range]);
}

} // namespace pelquin
