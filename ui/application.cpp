// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "fonts.h"
#include "pelquin_identity.h"
#include "program_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>
#include <vector>

namespace pelquin::ui {

namespace {

// The classes a platform theme can give a font of their own.
constexpr const char* kPlatformFontClasses[] = {
    "QMenu",
    "QMenuBar",
    "QMenuItem",
    "QMessageBox",
    "QLabel",
    "QTipLabel",
    "QStatusBar",
    "QMdiSubWindowTitleBar",
    "QDockWidgetTitle",
    "QPushButton",
    "QCheckBox",
    "QRadioButton",
    "QToolButton",
    "QAbstractItemView",
    "QListView",
    "QHeaderView",
    "QListBox",
    "QComboMenuItem",
    "QComboLineEdit",
    "QSmallFont",
    "QMiniFont",
};

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(identity::kTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(identity::kVersion));
    // Before the first window, so that every widget is made with it.
    QApplication::setStyle(new ProgramStyle);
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
    // the hints, keep it by name of their class. Setting the application's
    // font drops the fonts the platform gives classes of widgets (Windows
    // names several), so those are put back as they were.
    const QFont systemFont = QApplication::font();
    std::vector<std::pair<const char*, QFont>> classFonts;
    for (const char* name : kPlatformFontClasses) {
        QFont font = QApplication::font(name);
        if (!font.isCopyOf(systemFont))
            classFonts.emplace_back(name, std::move(font));
    }
    QApplication::setFont(windowFont());
    QApplication::setFont(systemFont, "QMessageBox");
    QApplication::setFont(systemFont, "QTipLabel");
    for (const auto& [name, font] : classFonts)
        QApplication::setFont(font, name);
}

} // namespace pelquin::ui
