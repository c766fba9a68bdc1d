// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// QT_SCALE_FACTOR values that leave a window to see, and those that do not.
#include "desktop.h"

#include <gtest/gtest.h>

#include <string>

namespace pelquin::platform {
namespace {

TEST(ScaleFactorTest, UsableFactorsPass)
{
    // Both ends of the range are included: 0.25 and 16 pass. An empty or blank value gives no
    // problem either.
    for (const char* value : {"1", "1.5", "2", " 1.25 ", "+1.75", "0.25", "0.5", "16", "", "  "})
        EXPECT_EQ(scaleFactorProblem(value), "") << '"' << value << '"';
}

TEST(ScaleFactorTest, NonsenseIsRefusedWithTheValueAndTheReason)
{
    struct Case
    {
        const char* value;
        const char* reason;
    };
    // The rows 0.24 and 17 sit just outside the limits. Text must parse in full, so a decimal
    // comma or trailing letter is refused, and so is 1e400, which is beyond a double.
    const Case cases[] = {
        {"0", "not above 0"},
        {"-1", "not above 0"},
        {"-0", "not above 0"},
        {"0.0001", "too small"},
        {"0.24", "too small"},
        {"abc", "not a number"},
        {"1.5x", "not a number"},
        {"1,5", "not a number"},
        {"nan", "not a number"},
        {"inf", "not a number"},
        {"+", "not a number"},
        {"1e400", "not a number"},
        {"17", "larger than any screen"},
    };
    for (const Case& c : cases) {
        const std::string problem = scaleFactorProblem(c.value);
        // The trailing space makes sure the value is quoted whole, not as the start of a longer
        // one.
        EXPECT_NE(problem.find(std::string("QT_SCALE_FACTOR=") + c.value + " "), std::string::npos)
            << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.value << ": " << problem;
    }
}

} // namespace
} // namespace pelquin::platform
