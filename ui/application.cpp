#include "application.h"

#include "pelquin_identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelquin::ui {

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(identity::kTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(identity::kVersion));
    // Parented to the application, so it lives exactly as long. The Windows
    // build carries Qt's translations in its resources; elsewhere they are
    // installed with Qt.
    auto* qtTranslator = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_ja");
    if (qtTranslator->load(name, QStringLiteral(":/translations")) ||
        qtTranslator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
}

} // namespace pelquin::ui
