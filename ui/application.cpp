// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "list_style.h"
#include "pelquin_identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelquin::ui {

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(identity::kTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(identity::kVersion));
    // Before the first window, so that every widget is made with it.
    QApplication::setStyle(new ListStyle);
    // Parented to the application, so it lives exactly as long.
    auto* qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QStringLiteral("qtbase_ja"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
}

} // namespace pelquin::ui
