// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Layout in twips (1/1440 inch), converted through the widget's logical DPI so
// that the windows keep their proportions at any display scale.
#pragma once

#include <QRect>
#include <QWidget>

namespace pelquin::ui {

inline int twips(const QWidget* widget, int value)
{
    return value * widget->logicalDpiX() / 1440;
}

inline QRect twipsRect(const QWidget* widget, int left, int top, int width, int height)
{
    return {twips(widget, left), twips(widget, top), twips(widget, width), twips(widget, height)};
}

inline QRect twipsRect(const QWidget* widget, const QRect& rect)
{
    return twipsRect(widget, rect.left(), rect.top(), rect.width(), rect.height());
}

} // namespace pelquin::ui
