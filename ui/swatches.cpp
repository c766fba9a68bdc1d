// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "swatches.h"

#include <QGuiApplication>
#include <QIconEngine>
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

// A list holds a swatch for every colour item, but shows one only for the
// chosen item and, once opened, for the items in view: the pictures are drawn
// the first time they are asked for, not when the list is filled. Everything
// is then handed to the drawn icon, so it looks and scales as a plain icon of
// those pictures would.
class SwatchIconEngine final : public QIconEngine
{
public:
    SwatchIconEngine(QList<QString> words, QSize swatch)
        : m_words(std::move(words)), m_swatch(swatch)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, 1.0, mode, state);
    }

    // `size` is in device pixels; the icon asks its engine for that size again.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return drawn().pixmap(logical, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().availableSizes(mode, state);
    }

    QString key() const override { return QStringLiteral("pelquin-swatch"); }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new SwatchIconEngine(*this); }

private:
    const QIcon& drawn()
    {
        if (m_drawn.isNull())
            m_drawn = drawSwatches(m_words, m_swatch);
        return m_drawn;
    }

    QList<QString> m_words;
    QSize m_swatch;
    QIcon m_drawn;
};

} // namespace

QIcon swatchIcon(const QList<QString>& words, QSize swatch)
{
    return QIcon(new SwatchIconEngine(words, swatch));
}

} // namespace pelquin::ui
