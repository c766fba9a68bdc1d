// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes into the readers and the display rules. Each check below is
// a property that must hold for every input, not only for the texts the
// panels compose; a failed one aborts so that libFuzzer keeps the input.

#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A reader's result is a non-negative number (or +infinity past the double
// range), never NaN and never -0.
void checkReading(double v)
{
    require(!std::isnan(v), "reading is not NaN");
    require(v >= 0.0 && !std::signbit(v), "reading is not negative");
}

// Plain decimal text: optional "-", digits, at most one point that has a
// digit after it, no trailing zero after the point, at most 15 significant
// digits, and the value back within half a unit of the fifteenth digit.
void checkNumberText(double x)
{
    if (!std::isfinite(x))
        return;
    const std::string text = pelquin::NUM_TXT(x);
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') {
        require(x < 0.0, "minus sign only for negative values");
        rest.remove_prefix(1);
    }
    require(!rest.empty(), "number text is not empty");
    int points = 0;
    std::string digits;
    for (char c : rest) {
        if (c == '.') {
            ++points;
            continue;
        }
        require(isDigit(c), "number text holds only digits and a point (no exponent)");
        digits += c;
    }
    require(points <= 1, "at most one point");
    // Significant digits run from the first to the last non-zero one.
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos)
        require(digits.find_last_not_of('0') - first < 15, "at most 15 significant digits");
    if (points == 1) {
        require(rest.back() != '.' && rest.back() != '0', "no trailing point or zero");
        require(rest.front() != '.', "a digit before the point");
    }
    require(rest.size() == 1 || rest.front() != '0' || rest[1] == '.', "no leading zeros");

    double back = 0.0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), back);
    // Near the top of the double range, rounding to 15 digits can step past
    // the largest double (1.79769313486232e308): such a text is right but no
    // longer reads back.
    if (result.ec == std::errc::result_out_of_range && std::fabs(x) >= 1.797693134862315e308)
        return;
    require(result.ec == std::errc() && result.ptr == rest.data() + rest.size(),
            "number text reads back");
    if (x < 0.0)
        back = -back;
    // The text is within half a unit of its fifteenth digit of x, at most
    // 5e-15 |x|; reading it back rounds once more, by up to half an ulp of the
    // result, 2^-53 |x| (a little over 1.1e-16 |x|). The bound is their sum
    // with room for its own product's rounding; below the normal range the
    // read-back error is half of denorm_min instead.
    constexpr double kFifteenDigitsAndReadBack = 5e-15 + 0x1p-52;
    require(std::fabs(back - x) <= std::fabs(x) * kFifteenDigitsAndReadBack +
                                       std::numeric_limits<double>::denorm_min(),
            "number text keeps 15 significant digits");
}

// A text exactly when 0 <= x < 10^12; the unit names the range x lies in and
// the number times the range's limit gives x back.
void checkUnitText(double x, const std::optional<std::string>& text,
                   const std::array<std::string_view, 4>& units)
{
    const bool inRange = x >= 0.0 && x < 1e12;
    require(text.has_value() == inRange, "a unit text exactly for 0 <= x < 10^12");
    if (!text)
        return;
    const int range = x < 1e3 ? 0 : x < 1e6 ? 1 : x < 1e9 ? 2 : 3;
    const std::string_view unit = units[static_cast<std::size_t>(range)];
    require(text->size() > unit.size() && std::string_view(*text).ends_with(unit),
            "the unit of the value's range");
    const std::string_view number(text->data(), text->size() - unit.size());
    const double limit = std::array{1.0, 1e3, 1e6, 1e9}[static_cast<std::size_t>(range)];
    double n = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), n);
    require(result.ec == std::errc() && result.ptr == number.data() + number.size(),
            "the number before the unit reads back");
    require(std::fabs(n * limit - x) <= x * 1e-14, "the number times the range's limit is x");
    if (range > 0)
        require(n >= 1.0 && n <= 1000.0, "number of a scaled range lies in [1, 1000]");
}

void checkDisplay(double x)
{
    checkNumberText(x);
    checkUnitText(x, pelquin::OHM_RTN(x),
                  {pelquin::kOhm, pelquin::kKiloOhm, pelquin::kMegaOhm, pelquin::kGigaOhm});
    checkUnitText(
        x, pelquin::PF_RTN(x),
        {pelquin::kPicoFarad, pelquin::kNanoFarad, pelquin::kMicroFarad, pelquin::kMilliFarad});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const double code = pelquin::CODE_VAL(text);
    const double decimal = pelquin::DEC_VAL(text);
    checkReading(code);
    checkReading(decimal);

    // Reading stops at the first misfit: a trailing "x" never changes it.
    require(pelquin::CODE_VAL(text + "x") == code, "CODE_VAL ignores what follows the number");
    require(pelquin::DEC_VAL(text + "x") == decimal, "DEC_VAL ignores what follows the number");

    // Without an exponent the two readers agree.
    std::size_t end = 0;
    bool point = false;
    while (end < text.size() && (isDigit(text[end]) || (text[end] == '.' && !point))) {
        point = point || text[end] == '.';
        ++end;
    }
    if (end == text.size() || text[end] != 'E')
        require(code == decimal, "CODE_VAL equals DEC_VAL without an exponent");
    else if (end + 1 == text.size() || !isDigit(text[end + 1]))
        require(code == decimal, "an E without digits adds nothing");

    checkDisplay(code);
    checkDisplay(decimal);

    // The same rules on any double, negatives, NaN and infinities included.
    if (size >= sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        checkDisplay(raw);
        const std::optional<std::string> ohms = pelquin::OHM_RTN(raw);
        require(!std::isnan(raw) || !ohms, "no text for NaN");
    }
    return 0;
}
