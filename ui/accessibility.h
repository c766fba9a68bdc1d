// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears beyond what Qt's own accessible interfaces give:
// the fixed lists speak their caption and their chosen item, news of an
// answer reaches the listener without a focus move, and an answer box is
// announced with its name when the keyboard lands on it.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace pelquin::ui {

// Gives the accessibility layer this program's own interfaces and event
// handling. Safe to call more than once; the first call does it.
void installAccessibility();

// A list that cannot be typed into, named `caption`: its accessible name is
// the caption alone (not the label above it, which may span several lists),
// its value and accessible text the chosen item, and every change of the
// chosen item is told to a screen reader while the list has the focus.
void nameFixedList(QComboBox* list, const QString& caption);

// Whether an assistive technology takes the accessibility events.
bool screenReaderListening();

// Tells a screen reader `words` once, without moving the focus: as an
// announcement of the focused widget (or of `window`) where Qt has those,
// else as a notification of `window` that shows for the moment.
void announce(QWidget* window, const QString& words);

// An answer box whose arrival by the keyboard a screen reader announces with
// its name, empty or not.
void announceOnArrival(QLineEdit* box);

} // namespace pelquin::ui
