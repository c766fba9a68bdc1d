// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include <QSize>
#include <QString>

// The pictures live in the static library, whose resources must be registered
// by hand; Q_INIT_RESOURCE only works outside a namespace.
static void registerIconResources()
{
    Q_INIT_RESOURCE(pelquin);
}

namespace pelquin::ui {

QIcon programIcon()
{
    registerIconResources();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/pelquin-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace pelquin::ui
