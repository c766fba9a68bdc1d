// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An icon whose pictures are made the first time it is painted or asked for
// a pixmap, for icons that a window holds from the start but seldom shows.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace pelquin::ui {

// `make` runs once, on first use; from then on the icon looks and scales as
// the icon it made. `key` names the kind of icon (QIconEngine::key()).
QIcon deferredIcon(std::function<QIcon()> make, const QString& key);

} // namespace pelquin::ui
