// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's UTF-8 texts as Qt texts: the one crossing from std::string_view
// to QString.
#pragma once

#include <QString>

#include <string_view>

namespace pelquin::ui {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace pelquin::ui
