// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget tests need one QApplication for the whole run.
#include "application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does: the real message box is checked for Qt's Japanese
    // button text.
    pelquin::ui::prepareApplication();
    return RUN_ALL_TESTS();
}
