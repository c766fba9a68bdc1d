// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting texts into the fixed control sizes. The free Japanese fonts run
// wider than the ones the layout was drawn with, so a control whose texts do
// not fit gets a slightly smaller font instead of a larger box.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;

namespace pelquin::ui {

// The smallest font a control may be shrunk to, as a share of its stated size.
inline constexpr qreal kSmallestFontShare = 0.8;

// The rectangle in which the control draws its text at its current geometry:
// a label's contents, a button's label area, a list's edit field (without the
// drop-down arrow), an answer box's line. `iconWidth` is what a list's current
// item icon takes in front of the text.
QRect textArea(const QWidget* control, int iconWidth = 0);

// Whether every text fits the control's text area, in width and in height,
// with `font`. The texts are shaped only where a bound taken from the font's
// widest advance leaves it open.
bool textsFit(const QWidget* control, const QFont& font, const QStringList& texts,
              int iconWidth = 0);

// Sets the control's font to `stated`, or to the largest smaller size down to
// kSmallestFontShare of it at which every text fits.
void setFittingFont(QWidget* control, const QFont& stated, const QStringList& texts);

// The texts of a list's items, in list order.
QStringList itemTexts(const QComboBox* list);

} // namespace pelquin::ui
