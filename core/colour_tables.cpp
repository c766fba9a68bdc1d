// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_tables.h"

namespace pelquin {

const ToleranceColour* toleranceRow(std::string_view colour)
{
    for (const ToleranceColour& row : kToleranceColours)
        if (row.colour == colour)
            return &row;
    return nullptr;
}

std::string RANK_RTN(std::string_view colour)
{
    const ToleranceColour* row = toleranceRow(colour);
    return row ? std::string(row->code) : std::string();
}

std::optional<int> toleranceOf(std::string_view colour)
{
    const ToleranceColour* row = toleranceRow(colour);
    return row ? std::optional<int>(row->hundredths) : std::nullopt;
}

std::optional<std::string> rankCode(std::string_view item)
{
    for (const RankCode& row : kRankCodes)
        if (row.item == item)
            return std::string(row.code);
    return std::nullopt;
}

} // namespace pelquin
