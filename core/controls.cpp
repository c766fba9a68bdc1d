// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "colour_tables.h"

#include <tuple>

namespace pelquin {

namespace {

template <typename Table, typename Item> constexpr auto itemsOf(const Table& table, Item item)
{
    std::array<ListItem, std::tuple_size_v<Table>> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = item(table[i]);
    return items;
}

constexpr ListItem plain(std::string_view text)
{
    return {text, std::nullopt};
}

// Each item source and the table its items come from.
constexpr auto kDigitItems =
    itemsOf(kDigitColours, [](const DigitColour& row) { return ListItem{row.text, row.digit}; });
constexpr auto kToleranceItems =
    itemsOf(kToleranceColours, [](const ToleranceColour& row) { return plain(row.colour); });
constexpr auto kRankItems =
    itemsOf(kRankCodes, [](const RankCode& row) { return plain(row.item); });
constexpr auto kChipItems = itemsOf(kChipCharacters, plain);

} // namespace

std::span<const ListItem> listItems(ItemSource source)
{
    switch (source) {
    case ItemSource::DigitColours:
        return kDigitItems;
    case ItemSource::ToleranceColours:
        return kToleranceItems;
    case ItemSource::RankCodes:
        return kRankItems;
    case ItemSource::ChipCharacters:
        return kChipItems;
    case ItemSource::None:
        break;
    }
    return {};
}

} // namespace pelquin
