// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the main window as a PNG, empty or with an answer in every panel, the
// same with the mouse resting on an answer's hint or with a colour list open,
// or the version window opened from the main window's menu.
// Usage: pelquin_screenshot OUT.png [--filled | --hint | --list | --version]
#include "application.h"
#include "main_form.h"

#include <QAction>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

using pelquin::Control;
using pelquin::ui::MainForm;

// Picks an item the way the user does: the list changes and reports the pick.
void pick(MainForm& window, Control control, int index)
{
    QComboBox* list = window.panelView().list(control);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void press(MainForm& window, Control button)
{
    qobject_cast<QPushButton*>(window.panelView().widget(button))->click();
}

void fill(MainForm& window)
{
    // yellow violet red: 4.7KΩ, gold tolerance
    pick(window, Control::AR_OM_0, 4);
    pick(window, Control::AR_OM_1, 7);
    pick(window, Control::AR_OM_2, 2);
    press(window, Control::AR_SUM);
    pick(window, Control::AR_RANK2, 6); // blue: the widest tolerance code
    // white white white white: 999GΩ, brown tolerance
    for (int i = 0; i < 4; ++i)
        pick(window, pelquin::controlAt(Control::AR5_OM_0, i), 9);
    press(window, Control::AR5_SUM);
    pick(window, Control::AR5_RANK2, 3);
    // 4R7: 4.7Ω
    pick(window, Control::CR_OM_0, 4);
    pick(window, Control::CR_OM_1, 10);
    pick(window, Control::CR_OM_2, 7);
    press(window, Control::CR_SUM);
    // R001: 0.001Ω
    pick(window, Control::CR4_OM_0, 10);
    pick(window, Control::CR4_OM_1, 0);
    pick(window, Control::CR4_OM_2, 0);
    pick(window, Control::CR4_OM_3, 1);
    press(window, Control::CR4_SUM);
}

// brown black black red, brown: 10KΩ, and 120Ω when read from the other end
void fillHint(MainForm& window)
{
    fill(window);
    pick(window, Control::AR5_OM_0, 1);
    pick(window, Control::AR5_OM_1, 0);
    pick(window, Control::AR5_OM_2, 0);
    pick(window, Control::AR5_OM_3, 2);
    press(window, Control::AR5_SUM);
}

// The window and the popups open over it (a tooltip, an open list), which
// are windows of their own, taken from the screen once they are drawn.
QPixmap grabWithPopups(QWidget& window)
{
    QEventLoop wait;
    QTimer::singleShot(400, &wait, &QEventLoop::quit);
    wait.exec();
    QRect area = window.frameGeometry();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && w->isVisible() &&
            (w->inherits("QTipLabel") || w->inherits("QComboBoxPrivateContainer")))
            area = area.united(w->frameGeometry());
    return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

QPixmap grabWithTooltip(QWidget& window, QWidget* box)
{
    const QPoint inside = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &help);
    return grabWithPopups(window);
}

QPixmap grabWithOpenList(QWidget& window, QComboBox* list)
{
    list->showPopup();
    return grabWithPopups(window);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: pelquin_screenshot OUT.png [--filled | --hint | --list | --version]\n",
                   stderr);
        return 2;
    }
    pelquin::ui::prepareApplication();
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    // Built as the program builds it. Filling it acts as the user would, and
    // the user's first act finds the window fully loaded.
    MainForm window(nullptr, MainForm::Loading::VisibleFirst);
    if (mode == "--filled" || mode == "--hint" || mode == "--list")
        window.finishLoading();
    if (mode == "--filled" || mode == "--list")
        fill(window);
    if (mode == "--hint")
        fillHint(window);
    window.show();
    QWidget* target = &window;
    if (mode == "--version") {
        window.findChild<QAction*>(QStringLiteral("VER_CHK"))->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"VER_F" && w->isVisible())
                target = w;
    }
    int status = 1;
    QTimer::singleShot(500, &app, [&] {
        // The frame comes from the window manager, if any; the window's own
        // pixels are what this program draws.
        QPixmap shot;
        if (mode == "--hint")
            shot = grabWithTooltip(window, window.panelView().answer(Control::ANS_AR5));
        else if (mode == "--list")
            shot = grabWithOpenList(window, window.panelView().list(Control::AR_OM_1));
        else
            shot = target->grab();
        status = shot.save(out) ? 0 : 1;
        if (status != 0)
            std::fprintf(stderr, "pelquin_screenshot: cannot write %s\n", argv[1]);
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
