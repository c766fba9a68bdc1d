// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style draws what its base style draws.
#include "program_style.h"

#include "fonts.h"

#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

QImage drawn(QWidget& widget, QStyle* style, qreal ratio)
{
    widget.setStyle(style);
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

TEST(ProgramStyle, DrawsFusionsFramesAsFusionDoes)
{
    // The frame's picture must read as a PNG without any image plugin, or
    // the program's style leaves the frame to Fusion.
    QImageReader reader(u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    ASSERT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();

    ProgramStyle program(u"fusion"_s);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    ASSERT_EQ(program.baseStyle()->name(), fusion->name());
    struct Case
    {
        const char* name;
        QString title;
        bool checkable;
        QFont font;
    };
    const Case cases[] = {
        {"caption", u"チップ抵抗 ３桁表示"_s, false, japaneseFont(Face::PGothic, 11.25)},
        {"no caption", QString(), false, japaneseFont(Face::PGothic, 11.25)},
        {"checkable", u"Frame"_s, true, QFont()},
        {"checkable, no caption", QString(), true, QFont()},
        {"large caption", u"Frame"_s, false, japaneseFont(Face::Gothic, 24)},
    };
    for (const Case& c : cases) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ratio));
            QGroupBox box(c.title);
            box.setCheckable(c.checkable);
            box.setFont(c.font);
            box.resize(240, 90);
            const QImage expected = drawn(box, fusion.get(), ratio);
            const QImage actual = drawn(box, &program, ratio);
            ASSERT_EQ(actual.size(), expected.size());
            EXPECT_TRUE(actual == expected);
            box.setStyle(nullptr);
        }
    }
}

TEST(ProgramStyle, OverflowIconsAreTheBaseStylesWhenDrawn)
{
    ProgramStyle program(u"fusion"_s);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    for (const auto icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(std::to_string(icon) + (direction == Qt::RightToLeft ? " rtl" : " ltr"));
            QStyleOption option;
            option.direction = direction;
            const QIcon expected = fusion->standardIcon(icon, &option, nullptr);
            const QIcon actual = program.standardIcon(icon, &option, nullptr);
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(actual.availableSizes(), expected.availableSizes());
            for (const int side : {8, 12, 16, 32}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const QSize size(side, side);
                    EXPECT_EQ(actual.actualSize(size), expected.actualSize(size)) << side;
                    EXPECT_TRUE(actual.pixmap(size, ratio).toImage() ==
                                expected.pixmap(size, ratio).toImage())
                        << side << " at " << ratio;
                }
            }
        }
    }
}

} // namespace
} // namespace pelquin::ui::test
