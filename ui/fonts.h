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

QFont japaneseFont(Face face, qreal pointSize);

// The windows' own font, for labels and buttons that name no face: the
// proportional face at 9 pt, so Japanese and Latin text match throughout.
QFont windowFont();

} // namespace pelquin::ui
