// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typed_text_filter.h"

#include "band_panels.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace pelquin::ui {

void TypedTextFilter::guard(QComboBox* list, Control control)
{
    // Handing the list its field makes it typeable without setEditable(),
    // which builds the open list at once. The list would also give a field
    // without a completer one of its own over the items; typed text is
    // refused anyway, so the field is given an empty one, which the list
    // keeps, and then none.
    auto* field = new QLineEdit(list);
    field->setPalette(list->palette());
    field->setCompleter(new QCompleter(field));
    list->setLineEdit(field);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setAcceptDrops(false);
    field->setAcceptDrops(false);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    // Keys reach the combo box, which hands them to its field directly, so
    // both are watched.
    list->installEventFilter(this);
    field->installEventFilter(this);
    m_lists.push_back({list, control});
}

bool TypedTextFilter::refusesText(const Guarded& guarded, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // focus moves on
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
            return true;
        if (key->text().isEmpty())
            return false; // arrows, Home, End, F4 still pick and open the list
        // The panel's key handlers keep no character.
        const int typed = key->text().at(0).unicode();
        if (guarded.control == Control::AR_RANK1)
            m_panel.AR_RANK1_KeyPress(typed);
        else
            m_panel.AR_RANK2_KeyPress(typed);
        return true;
    }
    case QEvent::ShortcutOverride: {
        // Claiming the paste key here keeps it from any shortcut; the key
        // press that follows is then refused above.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the X11 selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event)
{
    for (const Guarded& guarded : m_lists) {
        if (watched == guarded.list || watched == guarded.list->lineEdit())
            return refusesText(guarded, event);
    }
    return false;
}

} // namespace pelquin::ui
