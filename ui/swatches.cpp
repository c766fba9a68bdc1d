// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "swatches.h"

#include "deferred_icon.h"
#include "look.h"
#include "program_style.h"
#include "text_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QtMath>

namespace pelquin::ui {

namespace {

constexpr int kSwatchGap = 2;

constexpr int kPopupSwatchRole = Qt::UserRole + 1;
constexpr int kPopupMargin = 6;

// Draws an item's swatch from kPopupSwatchRole in front of its text.
class PopupSwatchDelegate : public QStyledItemDelegate
{
public:
    PopupSwatchDelegate(QSize iconSize, QObject* parent)
        : QStyledItemDelegate(parent), m_iconSize(iconSize)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QIcon icon = index.data(kPopupSwatchRole).value<QIcon>();
        if (icon.isNull())
            return;
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = m_iconSize;
    }

private:
    QSize m_iconSize;
};

} // namespace

std::optional<QColor> swatchColour(const QString& colourWord)
{
    struct Entry
    {
        QStringView word;
        QRgb rgb;
    };
    static const Entry entries[] = {
        {u"黒", qRgb(0x10, 0x10, 0x10)}, {u"茶", qRgb(0x8b, 0x4a, 0x1c)},
        {u"赤", qRgb(0xe0, 0x1b, 0x1b)}, {u"橙", qRgb(0xf5, 0x8a, 0x07)},
        {u"黄", qRgb(0xf8, 0xd8, 0x1a)}, {u"緑", qRgb(0x1f, 0x9d, 0x3a)},
        {u"青", qRgb(0x1f, 0x5f, 0xd8)}, {u"紫", qRgb(0x8b, 0x3f, 0xc8)},
        {u"灰", qRgb(0x88, 0x88, 0x88)}, {u"白", qRgb(0xff, 0xff, 0xff)},
        {u"金", qRgb(0xcf, 0xa5, 0x2e)}, {u"銀", qRgb(0xc4, 0xc8, 0xcc)},
    };
    for (const Entry& entry : entries) {
        if (entry.word == colourWord)
            return QColor(entry.rgb);
    }
    return std::nullopt;
}

QList<QString> colourWords(const QString& itemText)
{
    const QString colours = itemText.section(QLatin1Char(' '), 0, 0);
    return colours.split(QChar(0x3001)); // the ideographic comma of rank items
}

int swatchIconWidth(int count, int swatchWidth)
{
    return count * swatchWidth + (count - 1) * kSwatchGap;
}

namespace {

// The pictures at 1x and at the highest device pixel ratio of the screens, so
// the edges stay sharp where the lists are shown. Drawing 2x and 3x on every
// screen as well cost the window over a megabyte at start-up.
QIcon drawSwatches(const QList<QString>& words, QSize swatch)
{
    const auto count = static_cast<int>(words.size());
    const QSize size(swatchIconWidth(count, swatch.width()), swatch.height());
    QIcon icon;
    const int highest = qGuiApp ? qCeil(qGuiApp->devicePixelRatio()) : 1;
    const QColor outline = usesSystemColours() ? QApplication::palette().color(QPalette::Text)
                                               : QColor(0x40, 0x40, 0x40);
    QList<int> scales{1};
    if (highest > 1)
        scales << highest;
    for (const int scale : scales) {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        for (int i = 0; i < count; ++i) {
            const auto colour = swatchColour(words[i]);
            if (!colour)
                continue;
            const QRect box((i * (swatch.width() + kSwatchGap)) * scale, 0, swatch.width() * scale,
                            swatch.height() * scale);
            painter.fillRect(box, *colour);
            // A dark outline keeps white and silver visible on a white list;
            // under high contrast the outline is in the lists' text colour,
            // which shows on their background whatever it is.
            painter.setPen(QPen(outline, scale));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -scale, -scale).translated(scale / 2, scale / 2));
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// A list holds a swatch for every colour item, but shows one only for the
// chosen item and, once opened, for the items in view: the pictures are drawn
// the first time they are asked for, not when the list is filled.
QIcon swatchIcon(const QList<QString>& words, QSize swatch)
{
    return deferredIcon([words, swatch] { return drawSwatches(words, swatch); },
                        QStringLiteral("pelquin-swatch"));
}

// Swatches as tall as most of the text; narrowed, and in the end left out,
// where they would push the longest item out of the field.
void addSwatches(QComboBox* list)
{
    const QStringList texts = itemTexts(list);
    const int swatchCount = static_cast<int>(colourWords(texts.first()).size());
    const QFontMetrics metrics(list->font(), list);
    const int height = qMax(4, metrics.ascent() * 2 / 3);
    for (int width = height; width >= qMax(3, height / 2); --width) {
        const int iconWidth = swatchIconWidth(swatchCount, width);
        if (!textsFit(list, list->font(), texts, iconWidth))
            continue;
        for (int i = 0; i < list->count(); ++i)
            list->setItemIcon(i, swatchIcon(colourWords(texts[i]), QSize(width, height)));
        // The program's style states a square size without building the
        // open list, which setIconSize() does.
        if (iconWidth == height && qobject_cast<const ProgramStyle*>(list->style()))
            ProgramStyle::setIconSide(list, height);
        else
            list->setIconSize(QSize(iconWidth, height));
        return;
    }
    // No room in the closed list: the swatches show in the open list only,
    // which is made wide enough for them.
    const int width = height;
    const QSize iconSize(swatchIconWidth(swatchCount, width), height);
    for (int i = 0; i < list->count(); ++i)
        list->setItemData(i, swatchIcon(colourWords(texts[i]), QSize(width, height)),
                          kPopupSwatchRole);
    auto* delegate = new PopupSwatchDelegate(iconSize, list);
    list->setItemDelegate(delegate);
    QAbstractItemView* popup = list->view();
    QStyleOptionViewItem option;
    option.initFrom(popup);
    option.font = list->font();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, delegate->sizeHint(option, list->model()->index(i, 0)).width());
    // The open list scrolls, so its scroll bar takes a share of the width.
    const int scrollBar = popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    popup->setMinimumWidth(widest + scrollBar + 2 * kPopupMargin);
}

} // namespace pelquin::ui
