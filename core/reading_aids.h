// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aids: the hint an answer box carries beside its answer, one short
// Japanese line per fact (how the marking gives the value, its E-series, the
// tolerance's range, near standard values, likely misreadings, the other
// markings). The answer text itself never changes.
//
// Everything works on exact decimal values (exact_value.h), never on doubles,
// so a range such as 4.68825KΩ 〜 4.71175KΩ shows no binary noise.
#pragma once

#include "exact_value.h"
#include "hint.h"

#include <span>
#include <string_view>

namespace pelquin {

// The hint of a colour-band answer. `bands` are the digit bands followed by
// the multiplier band; `toleranceColour` is the text of the tolerance list and
// `rankItem` that of the two-colour rank list (each empty when none is picked).
// Two digit bands are the 4-band marking, three the 5-band one.
Hint bandHint(std::span<const int> bands, Measure measure, std::string_view toleranceColour,
              std::string_view rankItem = {});

// The hint of a chip-code answer, from the code as printed ("4R7", "1002").
Hint chipHint(std::string_view code);

} // namespace pelquin
