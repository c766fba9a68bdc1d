// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel view over Qt widgets: the core's controls mapped to the window's
// lists and answer boxes. Texts cross between std::string and QString here and
// nowhere else.
#pragma once

#include "panel_view.h"

#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace pelquin::ui {

class WidgetPanelView final : public PanelView
{
public:
    using MessageSink = std::function<void(const QString& text, const QString& title)>;

    // `owner` parents the message boxes, so they are modal to the window.
    explicit WidgetPanelView(QWidget* owner) : m_owner(owner) {}

    void bindList(Control control, QComboBox* list);
    void bindAnswer(Control control, QLineEdit* box);

    QComboBox* list(Control control) const;
    QLineEdit* answer(Control control) const;

    // Tests replace the modal box with a recorder; an empty sink brings the
    // real box back.
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }

    int selectedIndex(Control list) const override;
    std::string selectedText(Control list) const override;
    int selectedData(Control list) const override;
    void setFocus(Control list) override;
    std::string editText(Control list) const override;
    void clearEditText(Control list) override;
    void setAnswer(Control box, std::string_view text) override;
    void setHint(Control box, const Hint& hint) override;
    void showInformation(std::string_view text, std::string_view title) override;

private:
    QWidget* m_owner;
    std::array<QWidget*, kControlCount> m_widgets{};
    MessageSink m_sink;
};

} // namespace pelquin::ui
