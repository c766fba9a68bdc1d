// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_text.h"

#include "unit_range.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelquin {
namespace {

TEST(SpokenTextTest, SymbolsInWords)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"4.7KΩ", "4.7キロオーム"},
        {"1MΩ 〜 2GΩ", "1メガオームから2ギガオーム"},
        {"0.47Ω", "0.47オーム"},
        {"許容差 ±5％：800ｐＦ 〜 1.2ｎＦ",
         "許容差 プラスマイナス5パーセント：800ピコファラドから1.2ナノファラド"},
        {"100ｎＦ = 0.1μＦ", "100ナノファラド、イコール 0.1マイクロファラド"},
        {"茶1・黒0・橙×1K = 10KΩ", "茶1、黒0、橙かける1キロ、イコール 10キロオーム"},
        {"4L7：L は小数点で ×1M → 4.7MΩ", "4L7：L は小数点で かける1メガ、4.7メガオーム"},
        {"色帯：4本帯 茶・黒・橙／5本帯 茶・黒・黒・赤",
         "色帯：4本帯 茶、黒、橙、5本帯 茶、黒、黒、赤"},
        {"読み違いの可能性：第２色が白なら 3.9KΩ（E12、E24）",
         "読み違いの可能性：第２色が白なら 3.9キロオーム、E12、E24"},
        {"許容差±1％で使う E96・E24 系列にない値：近いのは 620Ω と 634Ω",
         "許容差プラスマイナス1パーセントで使う E96、E24 系列にない値：近いのは 620オーム と "
         "634オーム"},
        // letters of codes and series stay letters
        {"チップ表示：103／EIA-96 01C", "チップ表示：103、EIA-96 01C"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(spokenText(text), spoken) << text;
}

// Every unit a value can be written in, each in its own words.
TEST(SpokenTextTest, EveryUnitInItsOwnWords)
{
    const std::array<std::string_view, 4> ohms{"オーム", "キロオーム", "メガオーム", "ギガオーム"};
    const std::array<std::string_view, 4> farads{"ピコファラド", "ナノファラド", "マイクロファラド",
                                                 "ミリファラド"};
    for (std::size_t i = 0; i < ohms.size(); ++i) {
        EXPECT_EQ(spokenText("4.7" + std::string(kOhmUnits[i])), "4.7" + std::string(ohms[i]));
        EXPECT_EQ(spokenText("4.7" + std::string(kFaradUnits[i])), "4.7" + std::string(farads[i]));
    }
}

} // namespace
} // namespace pelquin
