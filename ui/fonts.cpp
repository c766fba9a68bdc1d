// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace pelquin::ui {

namespace {

QStringList families(Face face)
{
    if (face == Face::PGothic)
        return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")};
}

// Looked up once per face: the database's family names are listed without
// asking fontconfig anything (QFontDatabase::hasFamily would resolve aliases
// through fontconfig for every name).
const QStringList& installedFamilies(Face face)
{
    static std::array<QStringList, 2> found;
    QStringList& chosen = found[face == Face::PGothic ? 0 : 1];
    if (chosen.isEmpty()) {
        const QStringList wanted = families(face);
        const QStringList installed = QFontDatabase::families();
        chosen = wanted;
        for (const QString& family : wanted) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                chosen = QStringList{family};
                break;
            }
        }
    }
    return chosen;
}

QFont fontOf(const QStringList& names, qreal pointSize)
{
    QFont font;
    font.setFamilies(names);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

constexpr qreal kWindowPoints = 9.0;

} // namespace

QFont japaneseFont(Face face, qreal pointSize)
{
    return fontOf(installedFamilies(face), pointSize);
}

QFont windowFont()
{
    return japaneseFont(Face::PGothic, kWindowPoints);
}

} // namespace pelquin::ui
