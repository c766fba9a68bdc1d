// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the panels need from the window. The window implements this over its
// controls; the tests implement it with a recording fake. Panels never see a
// widget.
#pragma once

#include "hint.h"

#include <string>
#include <string_view>

namespace pelquin {

// The controls a panel reads or writes, named after the controls they stand
// for. Members of a control array are consecutive, so AR_OM(i) is
// Control::AR_OM_0 + i.
enum class Control
{
    // 4-band panel
    AR_OM_0,
    AR_OM_1,
    AR_OM_2,
    AR_RANK2,
    AR_RANK1,
    ANS_AR,
    ANS_AR_RK,
    // 5-band panel
    AR5_OM_0,
    AR5_OM_1,
    AR5_OM_2,
    AR5_OM_3,
    AR5_RANK2,
    ANS_AR5,
    ANS_AR5_RK,
    // 3-character chip panel
    CR_OM_0,
    CR_OM_1,
    CR_OM_2,
    ANS_CR,
    // 4-character chip panel
    CR4_OM_0,
    CR4_OM_1,
    CR4_OM_2,
    CR4_OM_3,
    ANS_CR4,
};

inline constexpr int kControlCount = static_cast<int>(Control::ANS_CR4) + 1;

constexpr Control controlAt(Control first, int index)
{
    return static_cast<Control>(static_cast<int>(first) + index);
}

// The control's name as the window and the tests know it ("AR_OM_0").
std::string_view controlName(Control control);

// Title of every confirmation message of the panels.
inline constexpr std::string_view kConfirmTitle = "確認";

class PanelView
{
public:
    virtual ~PanelView() = default;

    // Lists: the selected position (-1 while nothing is selected), the text of
    // the selected item, the integer attached to it, and keyboard focus.
    virtual int selectedIndex(Control list) const = 0;
    virtual std::string selectedText(Control list) const = 0;
    virtual int selectedData(Control list) const = 0;
    virtual void setFocus(Control list) = 0;

    // The typeable lists AR_RANK1 and AR_RANK2: the text of the edit field,
    // and emptying it, which selects nothing and runs no handler.
    virtual std::string editText(Control list) const = 0;
    virtual void clearEditText(Control list) = 0;

    // Answer boxes; the empty text clears the box.
    virtual void setAnswer(Control box, std::string_view text) = 0;

    // The reading aid of a value answer box (ANS_AR, ANS_AR5, ANS_CR,
    // ANS_CR4): what the shown value means for a real part, one line per
    // fact, and the part drawn. The window shows it as the box's tooltip and
    // its spoken text as the accessible description; an empty hint removes it.
    virtual void setHint(Control box, const Hint& hint) = 0;

    // A modal message box with the information icon, one OK button and the
    // given title; returns when the user has dismissed it.
    virtual void showInformation(std::string_view text, std::string_view title) = 0;
};

} // namespace pelquin
