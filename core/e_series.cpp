// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e_series.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pelquin {

namespace {

// The value as an entry of the series' table and the power of ten it is
// multiplied by; nothing when it has more digits than the series' entries.
std::optional<DecimalValue> asEntry(const ESeries& series, DecimalValue value)
{
    const DecimalValue v = normalised(value);
    const int length = digitCount(v.significand);
    if (v.significand == 0 || length > series.digits)
        return std::nullopt;
    const int pad = series.digits - length;
    return DecimalValue{v.significand * powerOfTen(pad), v.exponent - pad};
}

// The neighbours in one series of a value of at most three significant digits
// that it does not hold, below and above.
std::pair<DecimalValue, DecimalValue> neighbours(const ESeries& series, DecimalValue value)
{
    // As an entry of three digits, which every series' entries scale to.
    const DecimalValue v = normalised(value);
    const int pad = 3 - digitCount(v.significand);
    const auto entry = static_cast<int>(v.significand * powerOfTen(pad));
    const int exponent = v.exponent - pad;
    const int scale = static_cast<int>(powerOfTen(3 - series.digits));
    const auto above = std::upper_bound(series.steps.begin(), series.steps.end(), entry / scale);
    const auto below =
        std::lower_bound(series.steps.begin(), series.steps.end(), (entry + scale - 1) / scale);
    const auto make = [&](int step, int shift) {
        return DecimalValue{static_cast<std::uint64_t>(step * scale), exponent + shift};
    };
    // Every series starts at its decade's 1.0, which it holds, so a value it
    // does not hold has an entry above the first step: the value below lies
    // in the same decade. The value above may be the next decade's 1.0.
    const DecimalValue low = make(*(below - 1), 0);
    const DecimalValue high =
        above == series.steps.end() ? make(series.steps.front(), 1) : make(*above, 0);
    return {low, high};
}

} // namespace

bool inSeries(const ESeries& series, DecimalValue value)
{
    const std::optional<DecimalValue> entry = asEntry(series, value);
    return entry && std::binary_search(series.steps.begin(), series.steps.end(),
                                       static_cast<int>(entry->significand));
}

std::vector<std::string_view> seriesHolding(DecimalValue value)
{
    std::vector<std::string_view> names;
    for (const ESeries& series : kESeries)
        if (inSeries(series, value))
            names.push_back(series.name);
    return names;
}

const ESeries& seriesNamed(std::string_view name)
{
    for (const ESeries& series : kESeries)
        if (series.name == name)
            return series;
    return kESeries[0];
}

const ESeries& seriesForTolerance(int hundredths)
{
    static constexpr std::array<int, 6> kWidest{50, 100, 200, 500, 1000, 2000}; // E192 … E6
    for (std::size_t i = 0; i < kWidest.size(); ++i)
        if (hundredths <= kWidest[i])
            return kESeries[kESeries.size() - 1 - i];
    return kESeries[0];
}

std::vector<const ESeries*> stockFor(const ESeries& series)
{
    const ESeries& e24 = seriesNamed("E24");
    if (series.steps.size() > e24.steps.size())
        return {&series, &e24};
    return {&series};
}

bool inAny(std::span<const ESeries* const> series, DecimalValue value)
{
    return std::any_of(series.begin(), series.end(),
                       [&](const ESeries* s) { return inSeries(*s, value); });
}

std::pair<DecimalValue, DecimalValue> nearestValues(std::span<const ESeries* const> series,
                                                    DecimalValue value)
{
    std::pair<DecimalValue, DecimalValue> nearest = neighbours(*series.front(), value);
    for (const ESeries* s : series.subspan(1)) {
        const auto [low, high] = neighbours(*s, value);
        if (compare(low, nearest.first) > 0)
            nearest.first = low;
        if (compare(high, nearest.second) < 0)
            nearest.second = high;
    }
    return nearest;
}

} // namespace pelquin
