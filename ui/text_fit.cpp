// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_fit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace pelquin::ui {

namespace {

// QLineEdit keeps two pixels free on either side of its text and needs one
// more for the cursor; the list's own label drawing keeps one on each side.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;
constexpr int kIconGap = 4;

QRect lineEditArea(const QLineEdit* edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->rect();
    panel.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit)
                          : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    area = area.marginsRemoved(edit->textMargins());
    return area.adjusted(kLineEditMargin, 0, -kLineEditMargin - kCursorWidth, 0);
}

QRect listArea(const QComboBox* list, int iconWidth)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    QRect area = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, list);
    if (iconWidth > 0)
        area.setLeft(area.left() + iconWidth + kIconGap);
    // An editable list's field is a frameless line edit with its own margins.
    if (list->isEditable())
        return area.adjusted(kLineEditMargin, 0, -kLineEditMargin - kCursorWidth, 0);
    return area.adjusted(1, 0, -1, 0);
}

QRect buttonArea(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

} // namespace

QRect textArea(const QWidget* control, int iconWidth)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return listArea(list, iconWidth);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return lineEditArea(edit);
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return buttonArea(button);
    return control->contentsRect();
}

namespace {

// The widest of the texts in `font` at the control's resolution.
int widestText(const QWidget* control, const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font, control);
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// No text is wider than its characters times the widest advance of the
// font, which the font states without loading a glyph. Shaping a text loads
// every one of its glyphs at the size tried, and most of the texts measured
// here (list items, answers) are not on screen when the window first shows;
// the bound settles most controls without that. It assumes the font holds
// the characters and kerns nothing apart, as the Japanese faces do.
int widestBound(const QWidget* control, const QFont& font, const QStringList& texts)
{
    qsizetype longest = 0;
    for (const QString& text : texts)
        longest = qMax(longest, text.toUcs4().size());
    return qCeil(static_cast<qreal>(longest) * QFontMetricsF(font, control).maxWidth());
}

} // namespace

bool textsFit(const QWidget* control, const QFont& font, const QStringList& texts, int iconWidth)
{
    const QRect area = textArea(control, iconWidth);
    if (QFontMetrics(font, control).height() > area.height())
        return false;
    return widestBound(control, font, texts) <= area.width() ||
           widestText(control, font, texts) <= area.width();
}

void setFittingFont(QWidget* control, const QFont& stated, const QStringList& texts)
{
    // Quarter-point steps: fine enough that the font stays as large as it can.
    const qreal smallest = stated.pointSizeF() * kSmallestFontShare;
    QFont font = stated;
    for (qreal size = stated.pointSizeF(); size >= smallest - 1e-9; size -= 0.25) {
        font.setPointSizeF(size);
        if (textsFit(control, font, texts))
            break;
    }
    // A list builds its popup on every font change; most controls keep the
    // font their frame passes down.
    if (control->font() != font || control->font().families() != font.families())
        control->setFont(font);
}

QStringList itemTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace pelquin::ui
