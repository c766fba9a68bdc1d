// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fitting decision: a text fits exactly when its shaped width and the
// line height fit the control's text area, whether or not the cheap bound on
// its width settles it.
#include "fonts.h"
#include "text_fit.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace pelquin::ui::test {
namespace {

struct FitCase
{
    const char* name;
    QString text;
    int extraWidth;  // the label's text area against the text's shaped width
    int extraHeight; // the same against the line height
    bool fits;
};

TEST(TextFitTest, TextsFitExactlyWhenTheirShapedWidthAndLineHeightDo)
{
    const QFont font = japaneseFont(Face::PGothic, 11.25);
    // Narrow Latin letters are far below the font's widest advance, so only
    // shaping tells whether they fit; one full-width character is settled
    // by the bound alone when the area is a character wide.
    const FitCase cases[] = {
        {"narrow letters, one pixel to spare", QStringLiteral("iiiiiiiiii"), 1, 0, true},
        {"narrow letters, exactly as wide", QStringLiteral("iiiiiiiiii"), 0, 0, true},
        {"narrow letters, one pixel short", QStringLiteral("iiiiiiiiii"), -1, 0, false},
        {"wide character, exactly as wide", QStringLiteral("抵"), 0, 0, true},
        {"wide character, one pixel short", QStringLiteral("抵"), -1, 0, false},
        {"line one pixel too low", QStringLiteral("抵"), 20, -1, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel label;
        label.setFont(font);
        const QFontMetrics metrics(font, &label);
        label.resize(metrics.horizontalAdvance(c.text) + c.extraWidth,
                     metrics.height() + c.extraHeight);
        ASSERT_EQ(textArea(&label).size(), label.size()); // a label draws on all of itself
        EXPECT_EQ(textsFit(&label, font, {QStringLiteral("i"), c.text}), c.fits);
    }
}

} // namespace
} // namespace pelquin::ui::test
