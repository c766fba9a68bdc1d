// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "fonts.h"
#include "look.h"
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
    applyProgramLook();
    // Parented to the application, so it lives exactly as long. The Windows
    // build carries Qt's translations in its resources; elsewhere they are
    // installed with Qt.
    auto* qtTranslator = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_ja");
    if (qtTranslator->load(name, QStringLiteral(":/translations")) ||
        qtTranslator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
    // Qt lays out every new line edit once in the application's font before
    // it takes its own, which made the main window set up a font it never
    // draws. The application's font is the window's, so that layout finds it
    // set up; the windows that show the system's font, the message boxes and
    // the hints, keep the font they had by name of their class. The font is
    // set as QGuiApplication's: QApplication::setFont() would also drop the
    // fonts the platform gives classes of widgets (Windows names several).
    const QFont messageFont = QApplication::font("QMessageBox");
    const QFont tipFont = QApplication::font("QTipLabel");
    QGuiApplication::setFont(windowFont());
    QApplication::setFont(messageFont, "QMessageBox");
    QApplication::setFont(tipFont, "QTipLabel");
}

} // namespace pelquin::ui
