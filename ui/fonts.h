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

} // namespace pelquin::ui
