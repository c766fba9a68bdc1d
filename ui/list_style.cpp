// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_style.h"

#include <QComboBox>
#include <QVariant>

namespace pelquin::ui {

namespace {

constexpr char kIconSide[] = "pelquinIconSide";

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

ListStyle::ListStyle() = default;

void ListStyle::setIconSide(QComboBox* list, int side)
{
    list->setProperty(kIconSide, side);
}

int ListStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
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
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace pelquin::ui
