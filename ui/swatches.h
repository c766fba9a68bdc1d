// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small colour swatches drawn in front of the colour items of the band lists,
// so that a colour can be matched by eye as well as by name.
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class QComboBox;

namespace pelquin::ui {

// The colour a list item names by its leading colour word ("黒 0", "金"), or
// nothing for "無色" and "なし" and for anything that names no colour.
std::optional<QColor> swatchColour(const QString& colourWord);

// The colour words of an item: one for a digit or tolerance item, two for a
// rank item ("白、なし").
QList<QString> colourWords(const QString& itemText);

// One swatch per colour word, `swatch` pixels each, side by side with a small
// gap; a word without a colour leaves its place empty. The pictures are drawn
// when the icon is first painted or asked for a pixmap.
QIcon swatchIcon(const QList<QString>& words, QSize swatch);

// The width an icon of `count` swatches takes.
int swatchIconWidth(int count, int swatchWidth);

// Gives each item of a colour list its swatches: in the closed list where
// they fit beside the longest item, otherwise in the open list only.
void addSwatches(QComboBox* list);

} // namespace pelquin::ui
