// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window may leave until its first frame has shown: the fonts
// of the lists and answer boxes, fitted to their longest texts, and the
// lists' swatches; and the watch that brings that work forward when the user
// acts first.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QFont;
class QWidget;

namespace pelquin::ui {

class WidgetPanelView;

// Calls `trigger` once, on the first input event that reaches any object of
// the application or the first window other than `window` that shows (a
// list's open list, a message box), before that event is handled. Deleting
// the watch ends it.
std::unique_ptr<QObject> watchFirstInput(const QWidget* window, std::function<void()> trigger);

// Each list's font fitted to its items from `stated`, and the colour lists'
// swatches.
void fitListFonts(const WidgetPanelView& view, const QFont& stated);

// Each answer box's font fitted from `stated` to the widest answers it can
// receive.
void fitAnswerFonts(const WidgetPanelView& view, const QFont& stated);

} // namespace pelquin::ui
