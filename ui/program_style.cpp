// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_style.h"

#include "deferred_icon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <qdrawutil.h>

namespace pelquin::ui {

namespace {

constexpr char kIconSide[] = "pelquinIconSide";

// Fusion draws a frame by stretching this picture from Qt's resources, with
// a six-pixel border, and keeps this far below the caption's top.
constexpr char kFusionGroupBoxPicture[] =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kFusionGroupBoxBorder = 6;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr int kFusionGroupBoxTopMargin = 3;
#endif

// The list a widget belongs to: the list itself, or its open list's view,
// which lives in a popup window of the list.
const QComboBox* owningList(const QWidget* widget)
{
    for (int depth = 0; widget && depth < 3; ++depth, widget = widget->parentWidget()) {
        if (const auto* list = qobject_cast<const QComboBox*>(widget))
            return list;
    }
    return nullptr;
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseName) : QProxyStyle(QStyleFactory::create(baseName))
{
}

void ProgramStyle::setIconSide(QComboBox* list, int side)
{
    list->setProperty(kIconSide, side);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // The closed field asks for the small icon size, the open list (a list
    // view) for the list view one.
    if (metric == PM_SmallIconSize || metric == PM_ListViewIconSize) {
        if (const QComboBox* list = owningList(widget)) {
            const QVariant side = list->property(kIconSide);
            if (side.isValid())
                return side.toInt();
        }
    }
    // A tooltip's text starts past the label's contents margin, one pixel
    // and the frame's width (the label's margin) and one more pixel (its
    // indent). On an odd number of logical pixels, as the Vista style's thin
    // frame puts it, 150 % starts it on a half screen pixel, which Qt rounds
    // one way for plain text and the other for rich text: a hint's lines
    // below its picture were drawn unlike the same lines in a plain tooltip.
    // The frame is widened by a pixel then, so that the text starts on a
    // whole screen pixel at 150 % and 200 %.
    if (metric == PM_ToolTipLabelFrameWidth) {
        const int frame = QProxyStyle::pixelMetric(metric, option, widget);
        const int beside = widget ? widget->contentsMargins().left() : 0;
        const int textStart = beside + 1 + frame + 1;
        return textStart % 2 == 0 ? frame : frame + 1;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Every menu bar makes its overflow button when it is made, icon and all,
    // though the button shows only when the menu is wider than the window;
    // the icon's three PNG sizes made Qt load every image plugin to ask
    // whether it reads them. The base style makes the icon when it is first
    // drawn, for the direction it would have taken now.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QPointer<QStyle> base = baseStyle();
        const QPointer<const QWidget> owner = widget;
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        return deferredIcon(
            [base, owner, standardIcon, rightToLeft] {
                if (!base)
                    return QIcon();
                QStyleOption directed;
                directed.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
                return base->standardIcon(standardIcon, &directed, owner);
            },
            QStringLiteral("pelquin-standard-icon"));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // A frame's caption is written in the window text colour, as every other
    // text on the window's face is. The Vista style takes it from the visual
    // theme instead, which may give a colour that stands out on nothing (an
    // orange under Wine) and that no palette, the system's high-contrast one
    // included, changes.
    if (hint == SH_GroupBox_TextLabelColor && (option || widget)) {
        const QPalette& palette = option ? option->palette : widget->palette();
        return static_cast<int>(palette.color(QPalette::WindowText).rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && drawFusionGroupBoxFrame(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's frame, drawn as Fusion draws it, from the same picture read the
// same way but named as a PNG: Fusion's own reading lets every image plugin
// look at the file first, which made the first frame of the main window load
// and start all of them.
bool ProgramStyle::drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const
{
    if (baseStyle()->name() != QLatin1String("fusion"))
        return false;
    if (m_groupBoxFrame.isNull()) {
        QImageReader reader(QString::fromLatin1(kFusionGroupBoxPicture), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            return false;
        m_groupBoxFrame = QPixmap::fromImage(picture);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8's Fusion hands the primitive the frame's own rectangle, below
    // the caption, and draws the picture on it as it is.
    Q_UNUSED(widget);
    const QRect frame = option->rect;
#else
    // Qt 6.4's Fusion hands it the whole box and moves the frame below the
    // caption itself.
    int topMargin = kFusionGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty()) {
        topMargin += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                          option->fontMetrics.height());
    }
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
#endif
    const QMargins border(kFusionGroupBoxBorder, kFusionGroupBoxBorder, kFusionGroupBoxBorder,
                          kFusionGroupBoxBorder);
    qDrawBorderPixmap(painter, frame, border, m_groupBoxFrame);
    return true;
}

} // namespace pelquin::ui
