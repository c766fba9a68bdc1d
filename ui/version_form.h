// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// VER_F, the version window: program title and version, the support page
// address, a usage notice, and the button that starts the operating system's
// System Information tool.
//
// The window is modeless and has no owner, so the main window stays usable and
// may cover it; it has a fixed dialog frame and no task bar button. It lives
// from one showVersionForm() until OK or closing it unloads it; the next
// showVersionForm() loads a fresh one.
#pragma once

#include "sys_info.h"

#include <QDialog>
#include <QRect>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelquin::ui {

class VersionForm : public QDialog
{
    Q_OBJECT

public:
    explicit VersionForm(platform::SystemInformation& sysInfo = platform::systemInformation());
    ~VersionForm() override;

    // Where the "unavailable" message goes; nullptr restores the message box.
    // The sink must outlive the window or be swapped out before it dies.
    void setMessageSink(platform::MessageSink* sink);

    // OK's place in twips from the top-left corner of the window's client area.
    static constexpr QRect kOkTwips{4800, 1440, 1380, 345};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    void buildControls();
    void placeWindow();

    platform::SystemInformation& m_sysInfo;
    std::unique_ptr<platform::MessageSink> m_boxSink;
    platform::MessageSink* m_sink;

    QLabel* m_picIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

// The VER_CHK menu item: loads VER_F when none is open and shows it, or brings
// the open one to the front.
void showVersionForm();

} // namespace pelquin::ui
