// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: the platform's own, except that it can state a list's
// icon size without the list building its open list.
#pragma once

#include <QProxyStyle>

class QComboBox;

namespace pelquin::ui {

class ListStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the style Qt would pick for the platform.
    ListStyle();

    // A list's icons are `side` pixels square, in the closed field and in the
    // open list. QComboBox::setIconSize() would say the same but builds the
    // open list at once; this builds nothing.
    static void setIconSide(QComboBox* list, int side);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

} // namespace pelquin::ui
