// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The look tests' start: what the desktop gives is kept before the program
// sets its own look, as the program does at start-up.
#include "application.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

namespace pelquin::ui::test {
QString g_desktopStyle;
QPalette g_desktopPalette;
} // namespace pelquin::ui::test

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    pelquin::ui::test::g_desktopStyle = QApplication::style()->name();
    pelquin::ui::test::g_desktopPalette = QApplication::palette();
    pelquin::ui::prepareApplication();
    return RUN_ALL_TESTS();
}
