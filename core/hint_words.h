// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of an answer's hint (reading_aids.h), UTF-8: the heads its lines
// start with and the phrases it builds them from. The hint, its tests and the
// check of the readmes' quotations all take the wording from here.
#pragma once

#include <array>
#include <string_view>

namespace pelquin::hint_words {

// The E-series line.
inline constexpr std::string_view kSeriesLine = "E系列：";
inline constexpr std::string_view kNoSeriesLine = "E系列：該当なし（読み取りを確認してください）";
inline constexpr std::string_view kNoSeriesBelowTenPicofarads =
    "E系列：該当なし（10ｐＦ 未満は 0.1ｐＦ 刻みで作られます）";
inline constexpr std::string_view kJumperLine = "0Ω：ゼロオーム抵抗（ジャンパー）です";

// The tolerance range: "許容差 ±5％：3.61KΩ 〜 3.99KΩ".
inline constexpr std::string_view kRangeLine = "許容差 ";
inline constexpr std::string_view kRangeSeparator = " 〜 ";

// The other end, and which reading is likelier.
inline constexpr std::string_view kOtherEndLine = "逆から読むと：";
inline constexpr std::string_view kNoSeries = "E系列に該当なし";
inline constexpr std::string_view kThisWayLikelier = "この向きの読みが有力です";
inline constexpr std::string_view kOtherWayLikelier = "逆から読むほうが有力です";

// A value not in its series: "許容差±5％で使う E24 系列にない値：近いのは 3.6KΩ と 3.9KΩ",
// "4本帯で通例の …", "ランクJ（±5％）で使う …".
inline constexpr std::string_view kTolerance = "許容差";
inline constexpr std::string_view kRank = "ランク";
inline constexpr std::string_view kUsedAt = "で使う";
inline constexpr std::string_view kUsualFor = "で通例の";
inline constexpr std::string_view kNearestLine = " 系列にない値：近いのは ";
inline constexpr std::string_view kNearestAnd = " と ";
inline constexpr std::string_view kFourBands = "4本帯";
inline constexpr std::string_view kFiveBands = "5本帯";
inline constexpr std::string_view kThreeChars = "3桁表示";
inline constexpr std::string_view kFourChars = "4桁表示";

// A likely misreading: "読み違いの可能性：第２色が白なら 3.9KΩ（E12、E24）".
inline constexpr std::string_view kMisreadingLine = "読み違いの可能性：";
inline constexpr std::array<std::string_view, 3> kBandOrdinals{"第１色", "第２色", "第３色"};
inline constexpr std::string_view kMisreadingBand = "が";
inline constexpr std::string_view kMisreadingIf = "なら ";

// The usual marking: "通常は 1R0 と表示します（先頭に 0 は付けません）".
inline constexpr std::string_view kUsualLine = "通常は ";
inline constexpr std::string_view kUsualEnd = " と表示します";
inline constexpr std::string_view kNoBlackFirst = "第１色に黒は使いません";
inline constexpr std::string_view kNoLeadingZero = "先頭に 0 は付けません";

// The working of a chip code: "4R7：R は小数点 → 4.7Ω".
inline constexpr std::string_view kDecimalR = "R は小数点 → ";
inline constexpr std::string_view kDecimalL = "L は小数点で ×1M → ";

// The other markings: "色帯：5本帯 茶・黒・黒・赤", "チップ表示：103／1002／EIA-96 01C".
inline constexpr std::string_view kBandsLine = "色帯：";
inline constexpr std::string_view kChipsLine = "チップ表示：";
inline constexpr std::string_view kEia96 = "EIA-96 ";
inline constexpr std::string_view kCapacitorCodeLine = "コンデンサの表示：";

// Marks between the parts of a line.
inline constexpr std::string_view kSeriesSeparator = "、";
inline constexpr std::string_view kColourSeparator = "・";
inline constexpr std::string_view kMarkingSeparator = "／";
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kTimes = "×";

// Every phrase above but the one-character marks, for the check that the
// readmes quote the hint as it is written.
inline constexpr std::array kPhrases{
    kSeriesLine,
    kNoSeriesLine,
    kNoSeriesBelowTenPicofarads,
    kJumperLine,
    kRangeLine,
    kOtherEndLine,
    kNoSeries,
    kThisWayLikelier,
    kOtherWayLikelier,
    kTolerance,
    kRank,
    kUsedAt,
    kUsualFor,
    kNearestLine,
    kFourBands,
    kFiveBands,
    kThreeChars,
    kFourChars,
    kMisreadingLine,
    kBandOrdinals[0],
    kBandOrdinals[1],
    kBandOrdinals[2],
    kUsualLine,
    kUsualEnd,
    kNoBlackFirst,
    kNoLeadingZero,
    kDecimalR,
    kDecimalL,
    kBandsLine,
    kChipsLine,
    kEia96,
    kCapacitorCodeLine,
};

} // namespace pelquin::hint_words
