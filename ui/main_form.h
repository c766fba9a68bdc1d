// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MAIN_F: the four marking panels in one window. The window builds the
// controls at their fixed places, fills the lists once, and hands every user
// event to the panel it belongs to; the panels decide everything else.
#pragma once

#include "band_panels.h"
#include "chip_panels.h"
#include "typed_text_filter.h"
#include "widget_panel_view.h"

#include <QFont>
#include <QMainWindow>
#include <QRect>

#include <initializer_list>
#include <memory>

namespace pelquin::ui {

// The window's table: what each row builds, and the fonts it names.
struct FormPiece;
enum class FontKind;

class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    // When the controls the first frame does not show take their final
    // fonts and swatches: the lists' items and the answer boxes are empty
    // until the user acts. VisibleFirst leaves them until just after the
    // window's first frame, or until the first input event or popup if one
    // comes sooner, so that the window shows sooner; AtOnce does it all in the
    // constructor.
    enum class Loading
    {
        AtOnce,
        VisibleFirst,
    };

    explicit MainForm(QWidget* parent = nullptr, Loading loading = Loading::AtOnce);
    ~MainForm() override;

    // Fits what VisibleFirst left; does nothing once done.
    void finishLoading();
    bool loadingFinished() const { return m_loadingFinished; }

    WidgetPanelView& panelView() { return m_view; }
    // Tests and tools record the confirmation messages instead of showing them.
    void setMessageSink(WidgetPanelView::MessageSink sink);

    const FourBandPanel& fourBandPanel() const { return m_fourBand; }
    const FiveBandPanel& fiveBandPanel() const { return m_fiveBand; }
    const ThreeCharChipPanel& threeCharChipPanel() const { return m_threeChar; }
    const FourCharChipPanel& fourCharChipPanel() const { return m_fourChar; }

    // The control's place in twips from the top-left corner of the client
    // area below the menu bar, as the window's table sets it.
    static QRect controlTwips(Control control);

public slots:
    // One handler per control event, named after the control.
    void AR_OM_Click(int index);
    void AR_SUM_Click();
    void AC_SUM_Click();
    void AR_RANK2_Click();
    void AR_RANK1_Click();
    void AR5_OM_Click(int index);
    void AR5_SUM_Click();
    void AR5_RANK2_Click();
    void CR_OM_Click(int index);
    void CR_SUM_Click();
    void CR4_OM_Click(int index);
    void CR4_SUM_Click();
    void END_Click();
    void VER_CHK_Click();

protected:
    bool event(QEvent* event) override;

private:
    // Builds each frame, label and control of the window's table in turn.
    void buildMenu();
    void buildPieces();
    QWidget* makeControl(QWidget* frame, const FormPiece& piece, const QString& caption);
    void setKeyboardOrder();
    void describeLists();
    // Tells a screen reader the answers the boxes now show, in words.
    void announceAnswers(std::initializer_list<Control> boxes);
    void load();

    QFont statedFont(FontKind kind) const;
    // Typing into an answer box, told to the panel that owns the box.
    void answerEdited(Control box);

    QWidget* m_client = nullptr;
    bool m_loadingFinished = false;
    // Watches the whole application for the first input event or popup
    // while loading is left unfinished.
    std::unique_ptr<QObject> m_firstInputWatch;
    QFont m_windowFont;
    WidgetPanelView m_view;
    FourBandPanel m_fourBand;
    FiveBandPanel m_fiveBand;
    ThreeCharChipPanel m_threeChar;
    FourCharChipPanel m_fourChar;
    TypedTextFilter m_typedText{m_fourBand};
};

} // namespace pelquin::ui
