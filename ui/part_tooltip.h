// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tooltip of an answer box that describes a part: the part drawn at the
// top, the hint's lines below. The box keeps its tooltip text as the lines
// alone; the picture is drawn when the tooltip is about to open.
#pragma once

#include "hint.h"

#include <QImage>
#include <QString>

class QWidget;

namespace pelquin::ui {

// Gives `box` the part its tooltip draws, or takes it away (nothing to draw).
// Draws nothing now, unless the box's tooltip is open: then it shows the
// box's new tooltip text and part at once, or closes when there is none.
void setTooltipPart(QWidget* box, const PartDrawing& part, const PartDrawing& turned);

// Lets the keyboard open `box`'s tooltip: Ctrl+F1 or Shift+F1 while the box
// has the focus and holds a value shows it beside the box; Esc or moving the
// focus closes it.
void offerHintFromKeyboard(QWidget* box);

// The tooltip's rich text: `picture` on top, then `lines`, one to a line and
// never wrapped.
QString tooltipWithPicture(const QImage& picture, const QString& lines);

} // namespace pelquin::ui
