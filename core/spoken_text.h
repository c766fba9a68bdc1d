// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hint's lines as a screen reader reads them. Japanese voices read Ω, ±
// and 〜 differently or not at all, so the symbols go into words; and at a
// screen reader's usual punctuation level its speech server names marks such
// as "、", "：", "・", "／", "（" and "-" aloud ("テン", "コロン", "マイナス"), so
// none of them is left: a full-width space stands for a pause.
#pragma once

#include <string>
#include <string_view>

namespace pelquin {

// The text for a screen reader: the unit symbols, ±, ％, 〜 and the signs of
// the working written in words ("4.7キロオーム", "プラスマイナス5パーセント"),
// the marks between parts as pauses, the markings a line lists set apart by
// "または", and printed codes read character by character ("4 7 0 1").
std::string spokenText(std::string_view text);

// A printed code read character by character: "4701" gives "4 7 0 1", "4R7"
// gives "4 R 7", so that a voice does not read it as a number.
std::string spokenCode(std::string_view code);

} // namespace pelquin
