// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notations.h"

#include "e_series.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pelquin {

std::optional<std::vector<int>> bandsFor(DecimalValue value, int digitBands)
{
    // The multiplier band goes from ×1 to ×1G.
    const DecimalValue v = normalised(value);
    const int length = digitCount(v.significand);
    const int exponent = v.exponent + length - digitBands;
    if (v.significand == 0 || length > digitBands || exponent < 0 || exponent > 9)
        return std::nullopt;
    std::uint64_t digits = v.significand * powerOfTen(digitBands - length);
    std::vector<int> bands(static_cast<std::size_t>(digitBands) + 1);
    for (int i = digitBands - 1; i >= 0; --i) {
        bands[static_cast<std::size_t>(i)] = static_cast<int>(digits % 10);
        digits /= 10;
    }
    bands.back() = exponent;
    return bands;
}

std::optional<std::string> chipCodeFor(DecimalValue value, int length)
{
    const DecimalValue v = normalised(value);
    const int digits = length - 1;
    const int count = digitCount(v.significand);
    // Without a point: the digits with a leading non-zero one, then the exponent.
    const int exponent = v.exponent + count - digits;
    if (v.significand != 0 && count <= digits && exponent >= 0 && exponent <= 9)
        return digitsOf(v.significand * powerOfTen(v.exponent - exponent)) +
               static_cast<char>('0' + exponent);
    // With R as the point: the whole part, R, the fraction padded to the length.
    const std::string text = numberText(v);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (whole == "0")
        whole.clear();
    if (static_cast<int>(whole.size() + fraction.size()) > digits)
        return std::nullopt;
    return whole + "R" + fraction +
           std::string(static_cast<std::size_t>(digits) - whole.size() - fraction.size(), '0');
}

std::optional<std::string> eia96CodeFor(DecimalValue value)
{
    const ESeries& e96 = seriesNamed("E96");
    if (!inSeries(e96, value))
        return std::nullopt;
    // As a three-digit entry times a power of ten.
    const DecimalValue v = normalised(value);
    const int pad = 3 - digitCount(v.significand);
    const auto entry = static_cast<int>(v.significand * powerOfTen(pad));
    static constexpr std::string_view kLetters = "ZYXABCDEF"; // 10^-3 … 10^5
    const int letter = v.exponent - pad + 3;
    if (letter < 0 || letter >= static_cast<int>(kLetters.size()))
        return std::nullopt;
    const auto number =
        static_cast<int>(std::lower_bound(e96.steps.begin(), e96.steps.end(), entry) -
                         e96.steps.begin()) +
        1;
    std::string code{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    code += kLetters[static_cast<std::size_t>(letter)];
    return code;
}

std::optional<std::string> capacitorCodeFor(DecimalValue picofarads)
{
    // As two digits times a power of ten.
    const DecimalValue v = normalised(picofarads);
    const int length = digitCount(v.significand);
    if (v.significand == 0 || length > 2)
        return std::nullopt;
    const int exponent = v.exponent + length - 2;
    if (exponent < -1 || exponent > 7)
        return std::nullopt;
    return digitsOf(v.significand * powerOfTen(2 - length)) +
           static_cast<char>(exponent < 0 ? '9' : '0' + exponent);
}

} // namespace pelquin
