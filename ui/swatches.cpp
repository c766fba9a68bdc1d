// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "swatches.h"

#include "deferred_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace pelquin::ui {

namespace {

constexpr int kSwatchGap = 2;

} // namespace

std::optional<QColor> swatchColour(const QString& colourWord)
{
    struct Entry
    {
        QStringView word;
        QRgb rgb;
    };
    static const Entry entries[] = {
        {u"黒", qRgb(0x10, 0x10, 0x10)}, {u"茶", qRgb(0x8b, 0x4a, 0x1c)},
        {u"赤", qRgb(0xe0, 0x1b, 0x1b)}, {u"橙", qRgb(0xf5, 0x8a, 0x07)},
        {u"黄", qRgb(0xf8, 0xd8, 0x1a)}, {u"緑", qRgb(0x1f, 0x9d, 0x3a)},
        {u"青", qRgb(0x1f, 0x5f, 0xd8)}, {u"紫", qRgb(0x8b, 0x3f, 0xc8)},
        {u"灰", qRgb(0x88, 0x88, 0x88)}, {u"白", qRgb(0xff, 0xff, 0xff)},
        {u"金", qRgb(0xcf, 0xa5, 0x2e)}, {u"銀", qRgb(0xc4, 0xc8, 0xcc)},
    };
    for (const Entry& entry : entries) {
        if (entry.word == colourWord)
            return QColor(entry.rgb);
    }
    return std::nullopt;
}

QList<QString> colourWords(const QString& itemText)
{
    const QString colours = itemText.section(QLatin1Char(' '), 0, 0);
    return colours.split(QChar(0x3001)); // the ideographic comma of rank items
}

int swatchIconWidth(int count, int swatchWidth)
{
    return count * swatchWidth + (count - 1) * kSwatchGap;
}

namespace {

// The pictures at 1x and at the highest device pixel ratio of the screens, so
// the edges stay sharp where the lists are shown. Drawing 2x and 3x on every
// screen as well cost the window over a megabyte at start-up.
QIcon drawSwatches(const QList<QString>& words, QSize swatch)
{
    const auto count = static_cast<int>(words.size());
    const QSize size(swatchIconWidth(count, swatch.width()), swatch.height());
    QIcon icon;
    const int highest = qGuiApp ? qCeil(qGuiApp->devicePixelRatio()) : 1;
    QList<int> scales{1};
    if (highest > 1)
        scales << highest;
    for (const int scale : scales) {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        for (int i = 0; i < count; ++i) {
            const auto colour = swatchColour(words[i]);
            if (!colour)
                continue;
            const QRect box((i * (swatch.width() + kSwatchGap)) * scale, 0, swatch.width() * scale,
                            swatch.height() * scale);
            painter.fillRect(box, *colour);
            // A dark outline keeps white and silver visible on a white list.
            painter.setPen(QPen(QColor(0x40, 0x40, 0x40), scale));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -scale, -scale).translated(scale / 2, scale / 2));
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// A list holds a swatch for every colour item, but shows one only for the
// chosen item and, once opened, for the items in view: the pictures are drawn
// the first time they are asked for, not when the list is filled.
QIcon swatchIcon(const QList<QString>& words, QSize swatch)
{
    return deferredIcon([words, swatch] { return drawSwatches(words, swatch); },
                        QStringLiteral("pelquin-swatch"));
}

} // namespace pelquin::ui
