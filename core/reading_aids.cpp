// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading_aids.h"

#include "colour_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pelquin {

namespace {

constexpr std::string_view kSeriesLine = "E系列：";
constexpr std::string_view kNoSeriesLine = "E系列：なし（読み取りを確認してください）";
constexpr std::string_view kRangeLine = "許容範囲：";
constexpr std::string_view kRangeSeparator = " 〜 ";
constexpr std::string_view kOtherEndLine = "逆から読むと：";
constexpr std::string_view kNoSeries = "E系列なし";
constexpr std::string_view kThisWayLikelier = "この向きの読みが有力です";
constexpr std::string_view kOtherWayLikelier = "逆から読むほうが有力です";

std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

std::string joined(const std::vector<std::string_view>& names)
{
    std::string out;
    for (std::string_view name : names) {
        if (!out.empty())
            out += ", ";
        out += name;
    }
    return out;
}

std::string seriesLine(DecimalValue value, int digits)
{
    const std::vector<std::string_view> names = seriesHolding(value, digits);
    if (names.empty())
        return std::string(kNoSeriesLine);
    return std::string(kSeriesLine) + joined(names);
}

// The colour of a digit band without its digit: "茶" for "茶 1".
std::string_view colourName(int digit)
{
    const std::string_view text = kDigitColours[static_cast<std::size_t>(digit)].text;
    return text.substr(0, text.find(' '));
}

// The digit a tolerance colour stands for when it sits at the digit end.
std::optional<int> digitOfColour(std::string_view colour)
{
    for (const DigitColour& row : kDigitColours)
        if (colourName(row.digit) == colour)
            return row.digit;
    return std::nullopt;
}

} // namespace

std::vector<std::string_view> seriesHolding(DecimalValue value, int digits)
{
    std::vector<std::string_view> names;
    const std::uint64_t s = value.significand;
    if (s == 0)
        return names;
    // The significant digits as one entry of a `digits`-digit table: 4.7 is 470.
    const int length = static_cast<int>(digitsOf(s).size());
    const std::uint64_t entry = s * powerOfTen(digits - length);
    for (const ESeries& series : kESeries) {
        if (series.digits > digits)
            continue;
        const std::uint64_t coarser = powerOfTen(digits - series.digits);
        if (entry % coarser != 0)
            continue;
        const int step = static_cast<int>(entry / coarser);
        if (std::find(series.steps.begin(), series.steps.end(), step) != series.steps.end())
            names.push_back(series.name);
    }
    return names;
}

std::string bandHint(std::span<const int> bands, Measure measure, std::string_view toleranceColour)
{
    const int digits = static_cast<int>(bands.size()) - 1;
    const DecimalValue value = bandValue(bands);
    std::string hint = seriesLine(value, digits);

    const std::optional<int> tolerance = toleranceOf(toleranceColour);
    if (!tolerance)
        return hint;
    if (value.significand != 0) {
        // value × (1 ∓ t / 10000), with t in hundredths of a percent
        const auto t = static_cast<std::uint64_t>(*tolerance);
        const DecimalValue low{value.significand * (10000 - t), value.exponent - 4};
        const DecimalValue high{value.significand * (10000 + t), value.exponent - 4};
        hint += '\n';
        hint += kRangeLine;
        hint += valueText(low, measure);
        hint += kRangeSeparator;
        hint += valueText(high, measure);
    }

    // From the other end the tolerance band comes first and must be a digit
    // colour, and the first band becomes the tolerance band.
    const std::optional<int> otherFirst = digitOfColour(toleranceColour);
    if (!otherFirst || !toleranceOf(colourName(bands[0])))
        return hint;
    std::vector<int> other{*otherFirst};
    for (std::size_t i = bands.size() - 1; i >= 1; --i)
        other.push_back(bands[i]);
    const DecimalValue otherValue = bandValue(other);
    const std::vector<std::string_view> otherSeries = seriesHolding(otherValue, digits);
    hint += '\n';
    hint += kOtherEndLine;
    hint += valueText(otherValue, measure);
    hint += "（";
    hint += otherSeries.empty() ? std::string(kNoSeries) : joined(otherSeries);
    hint += "）";

    const bool thisStandard = !seriesHolding(value, digits).empty();
    if (thisStandard != !otherSeries.empty()) {
        hint += '\n';
        hint += thisStandard ? kThisWayLikelier : kOtherWayLikelier;
    }
    return hint;
}

std::string chipHint(std::string_view code, int digits)
{
    // The digits before any "E", without the point: the place of the point,
    // the multiplier and the factor of L only move the value by powers of ten.
    std::uint64_t significand = 0;
    for (const char c : code.substr(0, code.find('E')))
        if (c != '.')
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
    return seriesLine({significand, 0}, digits);
}

} // namespace pelquin
