// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_picture.h"

#include "look.h"
#include "qt_text.h"
#include "swatches.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QtMath>

#include <cmath>

namespace pelquin::ui {

namespace {

// Logical pixels. Every edge lies on an even number, so that at 150 % as at
// 100 % and 200 % the bands fill whole pixels and keep their colours exact.
// The pitch leaves room beneath each band for what it stands for.
constexpr QSize kBandedSize(186, 48);
constexpr QRect kResistorBody(18, 4, 150, 26);
constexpr int kBandWidth = 8;
constexpr int kBandPitch = 24; // band and gap
constexpr int kEndMargin = 14; // from the body's end to the first or last band
// The row under the body that names each band, and the smaller raised
// exponent of the multiplier band's power of ten.
constexpr int kLabelTop = 33;
constexpr int kLabelPixels = 11;
constexpr int kExponentPixels = 8;
constexpr QSize kChipSize(84, 34);
constexpr int kTerminalWidth = 10;
constexpr int kChipCodePixels = 17;
// The turned part beside the first, and the arrows between them.
constexpr qreal kTurnedScale = 0.75;
constexpr int kArrowSpace = 28;

const QColor kLeadColour(0x8c, 0x8c, 0x8c);

QImage blankImage(QSize logical, qreal devicePixelRatio)
{
    QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// The face the style really draws a tooltip on: a style may draw it from
// the system's theme rather than from the tooltip's palette.
QColor tooltipFace()
{
    constexpr int kSide = 24;
    QImage face(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    face.fill(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase));
    QStyleOptionFrame option;
    option.rect = face.rect();
    option.palette = QToolTip::palette();
    option.state = QStyle::State_None;
    {
        QPainter painter(&face);
        QApplication::style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter);
    }
    // The middle, clear of any border.
    return face.pixelColor(kSide / 2, kSide / 2);
}

// The labels in the tooltip's own text colour where that shows on the face
// the tooltip is drawn on, otherwise in black or white.
QColor labelInk()
{
    return inkOn(tooltipFace(),
                 QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText));
}

void paintBand(QPainter& painter, int left, std::string_view colourWord)
{
    if (const auto colour = swatchColour(toQString(colourWord)))
        painter.fillRect(QRect(left, kResistorBody.top(), kBandWidth, kResistorBody.height()),
                         *colour);
}

QFont labelFont(const QPainter& painter, int pixels)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    return font;
}

// A label centred under the band that starts at `bandLeft`: its text, then
// the raised part, smaller.
void paintLabel(QPainter& painter, int bandLeft, const BandLabel& label)
{
    const QFont font = labelFont(painter, kLabelPixels);
    const QFont small = labelFont(painter, kExponentPixels);
    const QFontMetricsF metrics(font);
    const QFontMetricsF smallMetrics(small);
    const qreal width = metrics.horizontalAdvance(label.text) +
                        (label.raised.isEmpty() ? 0 : smallMetrics.horizontalAdvance(label.raised));
    const qreal left = bandLeft + kBandWidth / 2.0 - width / 2;
    const qreal baseline = kLabelTop + metrics.ascent();
    painter.setFont(font);
    painter.drawText(QPointF(left, baseline), label.text);
    if (!label.raised.isEmpty()) {
        painter.setFont(small);
        painter.drawText(QPointF(left + metrics.horizontalAdvance(label.text),
                                 baseline - metrics.ascent() * 0.45),
                         label.raised);
    }
}

// The digit and multiplier bands from the left end; the tolerance band alone
// at the right end, after a wider gap. With no tolerance picked the bands sit
// in the middle, since the drawing cannot tell which end they start from.
// Beneath each band, what it stands for, so that nothing is told by colour
// alone.
void paintBanded(QPainter& painter, const BandedPart& part)
{
    painter.setPen(QPen(kLeadColour, 2));
    const int middle = kResistorBody.center().y() + 1;
    painter.drawLine(0, middle, kBandedSize.width(), middle);

    const QColor body = bodyColour(part.body);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(kResistorBody).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, body);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const auto count = static_cast<int>(part.bands.size());
    int left = kResistorBody.left() + kEndMargin;
    const int toleranceLeft = kResistorBody.right() + 1 - kEndMargin - kBandWidth;
    if (part.tolerance.empty()) {
        const int span = count * kBandPitch - (kBandPitch - kBandWidth);
        left = kResistorBody.left() + (kResistorBody.width() - span) / 2;
    } else {
        paintBand(painter, toleranceLeft, part.tolerance);
    }
    for (int i = 0; i < count; ++i)
        paintBand(painter, left + i * kBandPitch, part.bands[static_cast<std::size_t>(i)]);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline, QPen(body.darker(150), 1));

    painter.setPen(labelInk());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const std::vector<BandLabel> labels = bandLabels(part);
    for (std::size_t i = 0; i < labels.size(); ++i)
        paintLabel(painter,
                   static_cast<int>(i) < count ? left + static_cast<int>(i) * kBandPitch
                                               : toleranceLeft,
                   labels[i]);
}

void paintChip(QPainter& painter, const ChipPart& part)
{
    const QRect body(0, kResistorBody.top(), kChipSize.width(), kResistorBody.height());
    const QColor terminal = swatchColour(QStringLiteral("銀")).value_or(Qt::lightGray);
    painter.fillRect(body, swatchColour(QStringLiteral("黒")).value_or(Qt::black));
    painter.fillRect(QRect(body.topLeft(), QSize(kTerminalWidth, body.height())), terminal);
    painter.fillRect(
        QRect(body.right() + 1 - kTerminalWidth, body.top(), kTerminalWidth, body.height()),
        terminal);

    QFont font = painter.font();
    font.setPixelSize(kChipCodePixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(body, Qt::AlignCenter, toQString(part.code));
}

QSize partSize(const PartDrawing& part)
{
    if (std::holds_alternative<BandedPart>(part))
        return kBandedSize;
    if (std::holds_alternative<ChipPart>(part))
        return kChipSize;
    return {};
}

// Two arrows, one each way, in a grey that shows on light and dark tooltips.
void paintTurnArrows(QPainter& painter, QRectF space)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLeadColour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal left = space.left() + 6;
    const qreal right = space.right() - 6;
    const qreal top = space.center().y() - 4;
    const qreal bottom = space.center().y() + 4;
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    painter.drawLine(QPointF(right - 4, top - 3), QPointF(right, top));
    painter.drawLine(QPointF(right - 4, top + 3), QPointF(right, top));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.drawLine(QPointF(left + 4, bottom - 3), QPointF(left, bottom));
    painter.drawLine(QPointF(left + 4, bottom + 3), QPointF(left, bottom));
}

// The part `scale` image pixels to its logical pixel, marked as made for
// `devicePixelRatio`. The painter is scaled by hand: an image's own ratio
// scales a painter only from 1 up.
QImage drawPartScaled(const PartDrawing& part, qreal scale, qreal devicePixelRatio)
{
    const QSize size = partSize(part);
    if (size.isEmpty())
        return {};
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    if (const auto* banded = std::get_if<BandedPart>(&part))
        paintBanded(painter, *banded);
    else if (const auto* chip = std::get_if<ChipPart>(&part))
        paintChip(painter, *chip);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

std::vector<BandLabel> bandLabels(const BandedPart& part)
{
    // What each band means comes with the part from the reading it drew: the
    // same words as the hint's lines, the ｐＦ of a small capacitance included.
    std::vector<BandLabel> labels;
    for (std::size_t i = 0; i < part.bands.size(); ++i) {
        const QString digit = i < part.digits.size() ? toQString(part.digits[i]) : QString();
        if (digit.isEmpty())
            labels.push_back({});
        else if (i + 1 < part.bands.size())
            labels.push_back({digit, {}});
        else
            labels.push_back({QStringLiteral("×10"), digit});
    }
    if (!part.toleranceText.empty())
        labels.push_back({toQString(part.toleranceText), {}});
    return labels;
}

QColor bodyColour(BandedPart::Body body)
{
    switch (body) {
    case BandedPart::Body::CarbonFilm:
        return {0xe6, 0xcf, 0xa1}; // beige
    case BandedPart::Body::MetalFilm:
        return {0x9f, 0xc9, 0xea}; // light blue
    }
    return {};
}

QImage drawPart(const PartDrawing& part, qreal devicePixelRatio)
{
    return drawPartScaled(part, devicePixelRatio, devicePixelRatio);
}

QImage drawHintPicture(const PartDrawing& part, const PartDrawing& turned, qreal devicePixelRatio)
{
    QImage first = drawPart(part, devicePixelRatio);
    if (first.isNull() || partSize(turned).isEmpty())
        return first;

    // The turned part is drawn at its own smaller size, not scaled down from
    // the first, so that its edges stay as sharp.
    const QImage second = drawPartScaled(turned, devicePixelRatio * kTurnedScale, devicePixelRatio);
    const QSizeF firstSize = first.deviceIndependentSize();
    const QSizeF secondSize = second.deviceIndependentSize();
    const QSize size(qCeil(firstSize.width() + kArrowSpace + secondSize.width()),
                     qCeil(firstSize.height()));
    QImage picture = blankImage(size, devicePixelRatio);
    QPainter painter(&picture);
    painter.drawImage(QPointF(0, 0), first);
    paintTurnArrows(painter, QRectF(firstSize.width(), 0, kArrowSpace, firstSize.height()));
    // Placed on whole device pixels: the picture is copied, not resampled.
    const qreal top =
        std::round((firstSize.height() - secondSize.height()) / 2 * devicePixelRatio) /
        devicePixelRatio;
    painter.drawImage(QPointF(firstSize.width() + kArrowSpace, top), second);
    return picture;
}

} // namespace pelquin::ui
