// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include "unit_range.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pelquin {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

enum class Point
{
    None,
    One
};

// The leading run of digits of `text`, with at most one "." among them where
// a point is allowed.
std::string_view leadingNumber(std::string_view text, Point allowed)
{
    bool point = allowed == Point::None;
    std::size_t pos = 0;
    while (pos < text.size() && (isDigit(text[pos]) || (text[pos] == '.' && !point))) {
        point = point || text[pos] == '.';
        ++pos;
    }
    return text.substr(0, pos);
}

// Hands a well-formed decimal text to from_chars, which rounds correctly and
// ignores the locale. A value beyond the double range saturates to infinity
// (or to 0 when it is too small), where from_chars would only report it.
double readDecimal(std::string_view mantissa, std::string_view exponent)
{
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const std::size_t wholeStart = whole.find_first_not_of('0');
    const std::size_t fractionStart = fraction.find_first_not_of('0');
    if (wholeStart == std::string_view::npos && fractionStart == std::string_view::npos)
        return 0.0;

    std::string text;
    text.reserve(mantissa.size() + exponent.size() + 3);
    text += whole.empty() ? std::string_view("0") : whole;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    if (!exponent.empty()) {
        text += 'e';
        text += exponent;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc::result_out_of_range)
        return value;

    // Decimal order of magnitude of the leading digit, with the exponent
    // saturated: only its sign matters here.
    long long exp = 0;
    for (char c : exponent)
        exp = std::min(exp * 10 + (c - '0'), 1'000'000'000LL);
    const long long order = wholeStart != std::string_view::npos
                                ? static_cast<long long>(whole.size() - wholeStart) + exp
                                : exp - static_cast<long long>(fractionStart);
    return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

double CODE_VAL(std::string_view text)
{
    const std::string_view mantissa = leadingNumber(text, Point::One);
    const std::string_view rest = text.substr(mantissa.size());
    const std::string_view exponent =
        !rest.empty() && rest.front() == 'E' ? leadingNumber(rest.substr(1), Point::None) : "";
    return readDecimal(mantissa, exponent);
}

double DEC_VAL(std::string_view text)
{
    return readDecimal(leadingNumber(text, Point::One), {});
}

std::string NUM_TXT(double x)
{
    if (std::isnan(x))
        return "0";
    if (std::isinf(x))
        return x > 0 ? "inf" : "-inf";
    if (x == 0.0)
        return "0";

    // Fifteen significant digits in scientific form ("4.70000000000000e+02"),
    // then laid out positionally so that no exponent form ever appears.
    std::array<char, 64> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 14);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(result.ptr - buf.data()));
    const std::size_t e = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);

    std::string_view mantissa = sci.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The digit string d1 d2 … stands for d1.d2… × 10^exponent.
    std::string out = negative ? "-" : "";
    const int wholeDigits = exponent + 1;
    if (wholeDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-wholeDigits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(wholeDigits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(wholeDigits));
    }
    return out;
}

namespace {

// Ranges closed below, open above; each range's number is x divided by its
// lower limit, so it lies in [1, 1000) in all ranges but the first.
std::optional<std::string> withUnit(double x, const Units& units)
{
    double limit = 1.0;
    for (const std::string_view unit : units) {
        if (x >= 0.0 && x < limit * 1000.0) {
            std::string text = NUM_TXT(limit == 1.0 ? x : x / limit);
            text += unit;
            return text;
        }
        limit *= 1000.0;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> OHM_RTN(double x)
{
    return withUnit(x, kOhmUnits);
}

std::optional<std::string> PF_RTN(double x)
{
    return withUnit(x, kFaradUnits);
}

} // namespace pelquin
