// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' look, the same on every desktop: the program's style over the
// base style the layout is drawn in, and the light colours of that style's
// own desktop, so that a dark or otherwise themed desktop neither moves a
// control nor darkens a face under the windows' black text. When the system
// asks for high contrast, the system's colours are used instead, for every
// text and face.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace pelquin::ui {

// Sets the program's style and colours for every window made after it.
void applyProgramLook();

// The name of the style the program's style builds on ("fusion").
QString baseStyleName();

// True when the system's high-contrast colours are used; asked of the
// system once per run.
bool usesSystemColours();

// The light colours of the named base style's desktop: Fusion's own, or for
// the Vista style those of Windows 10 in its light mode. They hold whatever
// the desktop's mode or colour scheme, short of high contrast.
QPalette lightPalette(const QString& baseStyle);

// WCAG's contrast ratio of two colours, from 1 (the same luminance) to 21
// (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// Of `wanted`, black and white, the first that stands out 4.5:1 on
// `background`, or the one of black and white that stands out more.
QColor inkOn(const QColor& background, const QColor& wanted);

} // namespace pelquin::ui
