// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace pelquin::platform {
namespace {

// The range of factors that leave the windows visible and on a screen. Below
// 1 is a real use: on a screen the system already scales to 200 %, 0.5 gives
// back 100 %; so the floor allows for a system scale of 400 %. At 16 the main
// window is wider than any screen.
constexpr double kSmallest = 0.25;
constexpr double kLargest = 16.0;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string scaleFactorProblem(const std::string& value)
{
    std::string_view text(value);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // The toolkit ignores a variable that is set but empty.
    if (text.empty())
        return {};
    if (text.front() == '+')
        text.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    const bool number = error == std::errc{} && end == text.data() + text.size() && !text.empty() &&
                        std::isfinite(factor);
    if (number && factor >= kSmallest && factor <= kLargest)
        return {};
    const std::string why = !number       ? "is not a number"
                            : factor <= 0 ? "is not above 0, which leaves no window to see"
                            : factor < 1  ? "makes the windows too small to see"
                                          : "makes the windows larger than any screen";
    return "pelquin: QT_SCALE_FACTOR=" + value + " " + why +
           ". Pelquin takes a factor from 0.25 to 16 (1 is 100 %, 1.5 is 150 %); unset "
           "QT_SCALE_FACTOR or set it to such a number.\n";
}

} // namespace pelquin::platform
