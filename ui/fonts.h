// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two Japanese faces of the windows, asked for by family list so that a
// machine without the Windows fonts falls back to the free IPA fonts and then
// to Noto Sans CJK JP, without touching the system's font configuration.
#pragma once

#include <QFont>

namespace pelquin::ui {

enum class Face
{
    PGothic, // "ＭＳ Ｐゴシック", proportional: frames, lists, answer boxes
    Gothic,  // "ＭＳ ゴシック", fixed pitch: band and position captions
};

// Asked for by the first family of the face's list that is installed. Qt
// matches a font anew for every size and script of its text, and for each
// listed family that is not installed it asks fontconfig for that family's
// fallbacks: on a machine without the Windows fonts that was a third of the
// main window's start-up. When none of the list is installed the whole list
// is asked for, so that Qt's fallback rules still decide.
QFont japaneseFont(Face face, qreal pointSize);

// The windows' own font, for labels and buttons that name no face: the
// proportional face at 9 pt, so Japanese and Latin text match throughout.
QFont windowFont();

} // namespace pelquin::ui
