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

namespace pelquin::ui {

// The body colours of the two kinds of axial resistor.
QColor bodyColour(BandedPart::Body body);

// The part alone, `devicePixelRatio` pixels to the logical pixel (the image
// carries that ratio); a null image for nothing to draw.
QImage drawPart(const PartDrawing& part, qreal devicePixelRatio);

// The part, and beside it, smaller, the part turned round, when there is one.
QImage drawHintPicture(const PartDrawing& part, const PartDrawing& turned, qreal devicePixelRatio);

} // namespace pelquin::ui
