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

// "　" (U+3000, the full-width space) is the pause: a screen reader's speech
// server names "、", "：", "・", "／", "（" and "-" aloud at its usual
// punctuation level, and none of them is left.
TEST(SpokenTextTest, SymbolsInWordsAndMarksAsPauses)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"4.7KΩ", "4.7キロオーム"},
        {"1MΩ 〜 2GΩ", "1メガオームから2ギガオーム"},
        {"0.47Ω", "0.47オーム"},
        {"許容差 ±5％：800ｐＦ 〜 1.2ｎＦ",
         "許容差 プラスマイナス5パーセント　800ピコファラドから1.2ナノファラド"},
        {"100ｎＦ = 0.1μＦ", "100ナノファラド イコール 0.1マイクロファラド"},
        {"茶1・黒0・橙×1K = 10KΩ", "茶1　黒0　橙かける1キロ イコール 10キロオーム"},
        {"読み違いの可能性：第２色が白なら 3.9KΩ（E12、E24）",
         "読み違いの可能性　第２色が白なら 3.9キロオーム　E12　E24"},
        {"許容差±1％で使う E96・E24 系列にない値：近いのは 620Ω と 634Ω",
         "許容差プラスマイナス1パーセントで使う E96　E24 系列にない値　近いのは 620オーム と "
         "634オーム"},
        {"0Ω：ゼロオーム抵抗（ジャンパー）です", "0オーム　ゼロオーム抵抗　ジャンパーです"},
        // each line on its own
        {"E系列：E24\n許容差 ±5％：95Ω 〜 105Ω",
         "E系列　E24\n許容差 プラスマイナス5パーセント　95オームから105オーム"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(spokenText(text), spoken) << text;
}

// A printed code is read character by character, not as a number ("4701" is
// no よんせんななひゃくいち); the values of a working stay numbers. The markings a
// line lists are set apart by "または", a longer break than the pause between
// the colours of one marking.
TEST(SpokenTextTest, CodesCharacterByCharacterAndMarkingsSetApart)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"チップ表示：472／4701", "チップ表示　4 7 2　または　4 7 0 1"},
        {"チップ表示：103／1002／EIA-96 01C",
         "チップ表示　1 0 3　または　1 0 0 2　または　EIA 96 0 1 C"},
        {"チップ表示：EIA-96 15B", "チップ表示　EIA 96 1 5 B"},
        {"コンデンサの表示：479", "コンデンサの表示　4 7 9"},
        {"色帯：4本帯 黄・紫・赤／5本帯 黄・紫・黒・茶",
         "色帯　4本帯 黄　紫　赤　または　5本帯 黄　紫　黒　茶"},
        {"色帯：5本帯 茶・黒・黒・赤", "色帯　5本帯 茶　黒　黒　赤"},
        {"4R7：R は小数点 → 4.7Ω", "4 R 7　R は小数点　4.7オーム"},
        {"4L7：L は小数点で ×1M → 4.7MΩ", "4 L 7　L は小数点で かける1メガ　4.7メガオーム"},
        {"4701：470×10 = 4.7KΩ", "4 7 0 1　470かける10 イコール 4.7キロオーム"},
        {"通常は 1R0 と表示します（先頭に 0 は付けません）",
         "通常は 1 R 0 と表示します　先頭に 0 は付けません"},
        {"通常は 黄・黒・青 と表示します（第１色に黒は使いません）",
         "通常は 黄　黒　青 と表示します　第１色に黒は使いません"},
        // a line whose head is a word keeps its numbers
        {"逆から読むと：100Ω（E3、E6）", "逆から読むと　100オーム　E3　E6"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(spokenText(text), spoken) << text;
    EXPECT_EQ(spokenCode("4701"), "4 7 0 1");
    EXPECT_EQ(spokenCode("R47"), "R 4 7");
    EXPECT_EQ(spokenCode(""), "");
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
