// Pelquin: one main window; the program ends when its last window closes.
#include "main_form.h"
#include "pelquin_identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without this check Qt aborts with a plugin message that names no cause.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("pelquin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "Pelquin needs a graphical desktop.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(pelquin::identity::kTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(pelquin::identity::kVersion));
    // Qt's own Japanese texts, so that message boxes say "OK" the Japanese way.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    pelquin::ui::MainForm window;
    window.show();
    return QApplication::exec();
}
