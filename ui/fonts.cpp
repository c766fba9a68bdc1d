#include "fonts.h"

#include <QStringList>

namespace pelquin::ui {

QFont japaneseFont(Face face, qreal pointSize)
{
    QFont font;
    if (face == Face::PGothic)
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                          QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    else
        font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                          QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont windowFont() { return japaneseFont(Face::PGothic, 9.0); }

} // namespace pelquin::ui
