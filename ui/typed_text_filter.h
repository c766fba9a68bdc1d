// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 4-band panel's typeable lists, AR_RANK1 and AR_RANK2: their edit fields
// take no text from the keyboard, the clipboard, a drop or an input method.
// Each typed character still goes to the panel's key handler.
#pragma once

#include "controls.h"

#include <QObject>

#include <vector>

class QComboBox;

namespace pelquin {
class FourBandPanel;
}

namespace pelquin::ui {

class TypedTextFilter final : public QObject
{
public:
    explicit TypedTextFilter(FourBandPanel& panel) : m_panel(panel) {}

    // Makes `list`, which stands for `control`, typeable and watches it.
    void guard(QComboBox* list, Control control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Guarded
    {
        QComboBox* list;
        Control control;
    };

    bool refusesText(const Guarded& guarded, QEvent* event);

    FourBandPanel& m_panel;
    std::vector<Guarded> m_lists;
};

} // namespace pelquin::ui
