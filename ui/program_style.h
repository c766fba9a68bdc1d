// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: a named base style (see look.h), drawing every control
// as that style does, but with less work at start-up. It states a list's icon size
// without the list building its open list, makes the menu bar's overflow
// icon only if the menu bar ever shows it, and loads the picture of Fusion's
// frames without asking every image plugin whether it reads PNG files. A
// frame's caption is in the window text colour whatever the visual theme
// says, and a tooltip's text starts on a whole screen pixel at 150 % and
// 200 %, so that plain and rich tooltips draw the same lines alike.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

class QComboBox;

namespace pelquin::ui {

class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the named style, as QStyleFactory makes it.
    explicit ProgramStyle(const QString& baseName);

    // A list's icons are `side` pixels square, in the closed field and in the
    // open list. QComboBox::setIconSize() would say the same but builds the
    // open list at once; this builds nothing.
    static void setIconSide(QComboBox* list, int side);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    bool drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const;

    mutable QPixmap m_groupBoxFrame;
};

} // namespace pelquin::ui
