// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hint's lines as a screen reader reads them. Japanese voices read Ω, ±
// and 〜 differently or not at all, so the symbols go into words.
#pragma once

#include <string>
#include <string_view>

namespace pelquin {

// The text for a screen reader: the unit symbols, ±, ％, 〜 and the signs of
// the working written in words ("4.7キロオーム", "プラスマイナス5パーセント").
std::string spokenText(std::string_view text);

} // namespace pelquin
