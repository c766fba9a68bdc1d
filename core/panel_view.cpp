// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_view.h"

#include <array>

namespace pelquin {

std::string_view controlName(Control control)
{
    static constexpr std::array<std::string_view, kControlCount> names{
        "AR_OM_0",   "AR_OM_1",    "AR_OM_2",  "AR_RANK2", "AR_RANK1", "ANS_AR",
        "ANS_AR_RK", "AR5_OM_0",   "AR5_OM_1", "AR5_OM_2", "AR5_OM_3", "AR5_RANK2",
        "ANS_AR5",   "ANS_AR5_RK", "CR_OM_0",  "CR_OM_1",  "CR_OM_2",  "ANS_CR",
        "CR4_OM_0",  "CR4_OM_1",   "CR4_OM_2", "CR4_OM_3", "ANS_CR4",
    };
    return names[static_cast<std::size_t>(control)];
}

} // namespace pelquin
