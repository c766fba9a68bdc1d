// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_start.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace pelquin::ui {
namespace {

// Qt looks for its platform plugins in these folders, in this order.
QStringList platformPluginFolders()
{
    QStringList folders;
    if (const QByteArray own = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << QString::fromLocal8Bit(own);
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

bool waylandPluginInstalled()
{
    for (const QString& folder : platformPluginFolders()) {
        if (!QDir(folder).entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

platform::DisplayChoice chooseDisplay()
{
    return platform::chooseDisplay(waylandPluginInstalled);
}

ToolkitArguments::ToolkitArguments(int argc, char** argv, const std::string& windowSystem)
{
    if (!windowSystem.empty())
        m_added = {"-platform", windowSystem};
    for (int i = 0; i < argc; ++i)
        m_pointers.push_back(argv[i]);
    for (std::string& word : m_added)
        m_pointers.push_back(word.data());
    m_argc = static_cast<int>(m_pointers.size());
    m_pointers.push_back(nullptr);
}

const std::u32string_view kJapaneseSample = U"のバージョン終了抵抗値計算第色桁確認情報"
                                            U"１２３４５ＵＲＬｼｽﾃﾑﾊﾞｰｼﾞｮﾝ";

const std::string_view kNoJapaneseFontMessage =
    "No Japanese font was found, so Pelquin's Japanese text will show as empty boxes. "
    "Install the Debian package fonts-ipafont-gothic (sudo apt install fonts-ipafont-gothic) "
    "and start Pelquin again.";

void reportMissingJapaneseFont(QWidget* window)
{
    std::fprintf(stderr, "pelquin: %.*s\n", static_cast<int>(kNoJapaneseFontMessage.size()),
                 kNoJapaneseFontMessage.data());
    // Once the main window is up, so that the box has a window to stand over
    // and the program is seen to go on.
    QTimer::singleShot(0, window, [window] {
        auto* box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Pelquin: no Japanese font"),
            QString::fromUtf8(kNoJapaneseFontMessage.data(),
                              static_cast<qsizetype>(kNoJapaneseFontMessage.size())),
            QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("noJapaneseFont"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Qt's Japanese translation would put "OK" in Japanese, which is
        // drawn as boxes too.
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box->open();
    });
}

} // namespace pelquin::ui
