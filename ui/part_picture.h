// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part an answer describes, drawn for the top of its tooltip: a resistor
// body with its colour bands, or a chip with its printed code. Drawn only when
// a tooltip opens, at the pixel ratio of the screen it opens on.
#pragma once

#include "hint.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace pelquin::ui {

// The body colours of the two kinds of axial resistor.
QColor bodyColour(BandedPart::Body body);

// What the drawing writes beneath a band: the digit of a digit band, the
// power of ten of the multiplier band ("×10" with the exponent raised), the
// tolerance of the tolerance band ("±5％").
struct BandLabel
{
    QString text;
    QString raised; // written smaller, above the line, after the text
};

// The labels of the digit bands and the multiplier band, left to right, then
// that of the tolerance band when one is picked (無色 too, which has no band).
std::vector<BandLabel> bandLabels(const BandedPart& part);

// The part alone, `devicePixelRatio` pixels to the logical pixel (the image
// carries that ratio); a null image for nothing to draw.
QImage drawPart(const PartDrawing& part, qreal devicePixelRatio);

// The part, and beside it, smaller, the part turned round, when there is one.
QImage drawHintPicture(const PartDrawing& part, const PartDrawing& turned, qreal devicePixelRatio);

} // namespace pelquin::ui
