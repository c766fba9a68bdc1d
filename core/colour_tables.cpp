// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_tables.h"

namespace pelquin {

std::string RANK_RTN(std::string_view colour)
{
    for (const ToleranceCode& row : kToleranceCodes)
        if (row.colour == colour)
            return std::string(row.code);
    return {};
}

std::optional<std::string> rankCode(std::string_view item)
{
    for (const RankCode& row : kRankCodes)
        if (row.item == item)
            return std::string(row.code);
    return std::nullopt;
}

} // namespace pelquin
