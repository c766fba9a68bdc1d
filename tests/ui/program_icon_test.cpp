// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon built into the windows is the drawn PNG sizes, pixel for
// pixel: the build turns them into pixel words, and a slip in byte order,
// premultiplication or row order would still give an icon with opaque pixels.
#include "program_icon.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace pelquin::ui::test {
namespace {

TEST(ProgramIconTest, EverySizeIsItsDrawingPixelForPixel)
{
    const QIcon icon = programIcon();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage drawn = QImage(QStringLiteral(PELQUIN_ICON_DIR "/pelquin-%1.png").arg(side))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull());
        const QImage shown = icon.pixmap(QSize(side, side), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace pelquin::ui::test
