// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_panel_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace pelquin::ui {

namespace {

std::size_t slot(Control control)
{
    return static_cast<std::size_t>(control);
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void WidgetPanelView::bindList(Control control, QComboBox* list)
{
    m_widgets[slot(control)] = list;
}

void WidgetPanelView::bindAnswer(Control control, QLineEdit* box)
{
    m_widgets[slot(control)] = box;
}

QComboBox* WidgetPanelView::list(Control control) const
{
    return qobject_cast<QComboBox*>(m_widgets[slot(control)]);
}

QLineEdit* WidgetPanelView::answer(Control control) const
{
    return qobject_cast<QLineEdit*>(m_widgets[slot(control)]);
}

int WidgetPanelView::selectedIndex(Control control) const
{
    return list(control)->currentIndex();
}

std::string WidgetPanelView::selectedText(Control control) const
{
    const QComboBox* combo = list(control);
    const int index = combo->currentIndex();
    return index < 0 ? std::string() : combo->itemText(index).toStdString();
}

int WidgetPanelView::selectedData(Control control) const
{
    return list(control)->currentData(Qt::UserRole).toInt();
}

void WidgetPanelView::setFocus(Control control)
{
    list(control)->setFocus(Qt::OtherFocusReason);
}

std::string WidgetPanelView::editText(Control control) const
{
    return list(control)->currentText().toStdString();
}

void WidgetPanelView::clearEditText(Control control)
{
    // Emptying the field from code is not a pick: nothing may hear of it.
    QComboBox* combo = list(control);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

void WidgetPanelView::setAnswer(Control control, std::string_view text)
{
    answer(control)->setText(toQString(text));
}

void WidgetPanelView::setHint(Control control, const Hint& hint)
{
    // The tooltip for the mouse, the description for a screen reader.
    QLineEdit* box = answer(control);
    box->setToolTip(toQString(hint.text));
    box->setAccessibleDescription(toQString(hint.spoken));
}

void WidgetPanelView::showInformation(std::string_view text, std::string_view title)
{
    if (m_sink) {
        m_sink(toQString(text), toQString(title));
        return;
    }
    QMessageBox box(QMessageBox::Information, toQString(title), toQString(text), QMessageBox::Ok,
                    m_owner);
    box.exec();
}

} // namespace pelquin::ui
