// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_form.h"

#include "accessibility.h"
#include "deferred_loading.h"
#include "fonts.h"
#include "part_tooltip.h"
#include "pelquin_identity.h"
#include "program_icon.h"
#include "qt_text.h"
#include "spoken_text.h"
#include "text_fit.h"
#include "twips.h"
#include "version_form.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace pelquin::ui {

namespace {

using Handler = void (MainForm::*)();
using MemberHandler = void (MainForm::*)(int);

} // namespace

enum class FontKind
{
    Frame,   // the proportional Japanese face, 11.25 pt
    Caption, // the fixed-pitch Japanese face, 9.75 pt
    Window,  // the window's default font
};

// One widget of the window: a frame, a label or one of the controls of
// controls.h, which gives the control's name and kind.
struct FormPiece
{
    enum class Kind
    {
        Frame,
        Label,
        Control,
    };

    Kind kind;
    const char* name = nullptr; // frames and labels
    Control control{};
    // The caption; for a list or an answer box, its accessible name where
    // the label that names it does not give it.
    const char16_t* text = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontKind font = FontKind::Caption;           // labels
    Qt::Alignment alignment = {};                // labels; none keeps the label's own
    std::optional<Control> buddy = std::nullopt; // labels: the control they name
    // How a list's pick or a button's press reaches its handler: plainly, or
    // with the index of a control array's member. An answer box has none.
    enum class Route
    {
        None,
        Plain,
        WithIndex,
    };
    Route route = Route::None;
    Handler handler = nullptr;
    MemberHandler memberHandler = nullptr;
};

namespace {

using Piece = FormPiece;

constexpr Piece frame(const char* name, const char16_t* caption, int left, int top, int width,
                      int height)
{
    return {.kind = Piece::Kind::Frame,
            .name = name,
            .text = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

constexpr Piece label(const char* name, const char16_t* caption, int left, int top, int width,
                      int height, std::optional<Control> buddy, FontKind font = FontKind::Caption,
                      Qt::Alignment alignment = {})
{
    return {.kind = Piece::Kind::Label,
            .name = name,
            .text = caption,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = font,
            .alignment = alignment,
            .buddy = buddy};
}

constexpr Piece control(Control which, const char16_t* text, int left, int top, int width,
                        int height)
{
    return {.kind = Piece::Kind::Control,
            .control = which,
            .text = text,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

constexpr Piece control(Control which, const char16_t* text, int left, int top, int width,
                        int height, Handler handler)
{
    Piece piece = control(which, text, left, top, width, height);
    piece.route = Piece::Route::Plain;
    piece.handler = handler;
    return piece;
}

constexpr Piece control(Control which, const char16_t* text, int left, int top, int width,
                        int height, MemberHandler handler)
{
    Piece piece = control(which, text, left, top, width, height);
    piece.route = Piece::Route::WithIndex;
    piece.memberHandler = handler;
    return piece;
}

// Every widget of the window in building order: each frame, then what it
// holds. Positions and sizes are in twips: left, top, width, height, a
// frame's in the client area and everything else in its frame. Rows with no
// name of their own take it from their label.
constexpr Piece kPieces[] = {
    frame("Frame3", u"アキシャル抵抗・コンデンサ　カラーコード　４色版", 120, 120, 9615, 1695),
    // The one caption spans three lists: each list gets its own name.
    label("Label7", u"第１色　　　第２色　　 第３色", 120, 480, 3375, 255, Control::AR_OM_0),
    control(Control::AR_OM_0, u"第１色", 120, 720, 1095, 345, &MainForm::AR_OM_Click),
    control(Control::AR_OM_1, u"第２色", 1320, 720, 1095, 345, &MainForm::AR_OM_Click),
    control(Control::AR_OM_2, u"第３色", 2520, 720, 1095, 345, &MainForm::AR_OM_Click),
    label("Label8", u"第４色", 3840, 480, 1095, 255, Control::AR_RANK2),
    control(Control::AR_RANK2, nullptr, 3840, 720, 1335, 345, &MainForm::AR_RANK2_Click),
    label("Label1", u"ランク２色表示はこちらを選択→", 720, 1320, 3015, 255, Control::AR_RANK1,
          FontKind::Window, Qt::AlignRight | Qt::AlignVCenter),
    control(Control::AR_RANK1, u"ランク２色表示", 3840, 1200, 1335, 345, &MainForm::AR_RANK1_Click),
    control(Control::AR_SUM, u"抵抗値計算", 5280, 720, 1335, 375, &MainForm::AR_SUM_Click),
    control(Control::AC_SUM, u"コンデンサ計算", 5280, 1200, 1335, 375, &MainForm::AC_SUM_Click),
    // Label2 heads both boxes; each box is named after its half.
    label("Label2", u"抵抗値/静電容量　 　ランク/誤差", 6720, 960, 2655, 255, std::nullopt,
          FontKind::Window),
    control(Control::ANS_AR, u"抵抗値/静電容量", 6720, 1200, 1335, 375),
    control(Control::ANS_AR_RK, u"ランク/誤差", 8400, 1200, 1095, 375),

    frame("Frame4", u"アキシャル抵抗　カラーコード　５色版", 120, 1920, 9615, 1935),
    label("Label11", u"第１色", 120, 480, 975, 255, Control::AR5_OM_0),
    control(Control::AR5_OM_0, nullptr, 120, 720, 1095, 345, &MainForm::AR5_OM_Click),
    label("Label18", u"第２色", 1320, 480, 975, 255, Control::AR5_OM_1),
    control(Control::AR5_OM_1, nullptr, 1320, 720, 1095, 345, &MainForm::AR5_OM_Click),
    label("Label19", u"第３色", 2520, 480, 855, 255, Control::AR5_OM_2),
    control(Control::AR5_OM_2, nullptr, 2520, 720, 1095, 345, &MainForm::AR5_OM_Click),
    label("Label12", u"第４色", 3840, 480, 855, 255, Control::AR5_OM_3),
    control(Control::AR5_OM_3, nullptr, 3840, 720, 1095, 345, &MainForm::AR5_OM_Click),
    label("Label20", u"第５色", 5160, 480, 855, 255, Control::AR5_RANK2),
    control(Control::AR5_RANK2, nullptr, 5160, 720, 1095, 345, &MainForm::AR5_RANK2_Click),
    control(Control::AR5_SUM, u"抵抗値計算", 6720, 600, 1575, 375, &MainForm::AR5_SUM_Click),
    label("Label10", u"抵抗値", 6720, 1200, 1455, 255, Control::ANS_AR5, FontKind::Window),
    label("Label9", u"ランク/誤差", 8400, 1200, 1095, 255, Control::ANS_AR5_RK, FontKind::Window),
    control(Control::ANS_AR5, nullptr, 6720, 1440, 1455, 375),
    control(Control::ANS_AR5_RK, nullptr, 8280, 1440, 1215, 375),

    frame("Frame1", u"チップ抵抗 ３桁表示", 120, 3960, 9615, 1215),
    label("Label3", u"第１桁", 120, 360, 855, 255, Control::CR_OM_0),
    control(Control::CR_OM_0, nullptr, 120, 600, 1095, 345, &MainForm::CR_OM_Click),
    label("Label13", u"第２桁", 1320, 360, 855, 255, Control::CR_OM_1),
    control(Control::CR_OM_1, nullptr, 1320, 600, 1095, 345, &MainForm::CR_OM_Click),
    label("Label14", u"第３桁", 2520, 360, 855, 255, Control::CR_OM_2),
    control(Control::CR_OM_2, nullptr, 2520, 600, 1095, 345, &MainForm::CR_OM_Click),
    control(Control::CR_SUM, u"計算", 5640, 720, 975, 375, &MainForm::CR_SUM_Click),
    control(Control::ANS_CR, u"抵抗値", 6720, 720, 1455, 375),

    frame("Frame2", u"チップ抵抗 ４桁表示", 120, 5280, 9615, 1215),
    label("Label15", u"第１桁", 120, 480, 855, 255, Control::CR4_OM_0),
    control(Control::CR4_OM_0, nullptr, 120, 720, 1095, 345, &MainForm::CR4_OM_Click),
    label("Label16", u"第２桁", 1320, 480, 855, 255, Control::CR4_OM_1),
    control(Control::CR4_OM_1, nullptr, 1320, 720, 1095, 345, &MainForm::CR4_OM_Click),
    label("Label17", u"第３桁", 2520, 480, 855, 255, Control::CR4_OM_2),
    control(Control::CR4_OM_2, nullptr, 2520, 720, 1095, 345, &MainForm::CR4_OM_Click),
    label("Label5", u"第４桁", 3720, 480, 735, 255, Control::CR4_OM_3),
    control(Control::CR4_OM_3, nullptr, 3720, 720, 1095, 345, &MainForm::CR4_OM_Click),
    control(Control::CR4_SUM, u"計算", 5640, 720, 975, 375, &MainForm::CR4_SUM_Click),
    control(Control::ANS_CR4, u"抵抗値", 6720, 720, 1455, 375),
};

// The table builds a whole window, every control once, named and routed to
// its handler.
constexpr bool piecesAreWellFormed()
{
    if (std::size(kPieces) == 0 || kPieces[0].kind != Piece::Kind::Frame)
        return false;
    std::array<int, kControlCount> seen{};
    std::array<bool, kControlCount> labelled{};
    for (const Piece& piece : kPieces) {
        if (piece.kind == Piece::Kind::Label && piece.buddy) {
            const auto slot = static_cast<std::size_t>(*piece.buddy);
            if (seen[slot] != 0 || labelled[slot])
                return false;
            labelled[slot] = true;
        }
        if (piece.kind != Piece::Kind::Control)
            continue;
        const auto slot = static_cast<std::size_t>(piece.control);
        ++seen[slot];
        const ControlKind kind = controlRow(piece.control).kind;
        if (!piece.text && (kind == ControlKind::Button || !labelled[slot]))
            return false;
        const Piece::Route route = kind == ControlKind::AnswerBox   ? Piece::Route::None
                                   : memberIndex(piece.control) < 0 ? Piece::Route::Plain
                                                                    : Piece::Route::WithIndex;
        if (piece.route != route)
            return false;
    }
    for (const int count : seen) {
        if (count != 1)
            return false;
    }
    return true;
}

static_assert(piecesAreWellFormed());

// The table's texts last as long as the program, so the strings share them
// instead of copying.
QString tableText(const char16_t* text)
{
    if (!text)
        return {};
    return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

} // namespace

MainForm::MainForm(QWidget* parent, Loading loading)
    : QMainWindow(parent), m_view(this), m_fourBand(m_view), m_fiveBand(m_view),
      m_threeChar(m_view), m_fourChar(m_view)
{
    setObjectName(QStringLiteral("MAIN_F"));
    setWindowTitle(QString::fromUtf8(identity::kTitle));
    setWindowIcon(programIcon());
    // The labels and buttons without a face of their own use the window's
    // font; it is set with explicit family and size so that no frame font
    // leaks into them.
    m_windowFont = windowFont();
    setFont(m_windowFont);
    // The answers' hints show whichever window is active, the version window
    // included: a hint belongs to the answer, not to the keyboard focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    installAccessibility();
    buildMenu();
    buildPieces();
    setKeyboardOrder();
    describeLists();
    load();
    if (loading == Loading::AtOnce)
        finishLoading();
    else
        m_firstInputWatch = watchFirstInput(this, [this] { finishLoading(); });

    // The window's layout gives the menu bar its height for the window's
    // width, which in the Windows style is one pixel more than its size hint:
    // that style leaves a line free below the menu bar.
    const int width = twips(this, 9765);
    resize(width, twips(this, 6525) + menuBar()->heightForWidth(width));
    m_view.list(Control::AR_OM_0)->setFocus(Qt::OtherFocusReason);
}

MainForm::~MainForm() = default;

void MainForm::finishLoading()
{
    if (m_loadingFinished)
        return;
    m_loadingFinished = true;
    // This may run inside the watch's own filter, which touches nothing of
    // itself after the call; Qt skips a filter deleted meanwhile.
    m_firstInputWatch.reset();
    fitListFonts(m_view, statedFont(FontKind::Frame));
    fitAnswerFonts(m_view, statedFont(FontKind::Frame));
}

bool MainForm::event(QEvent* event)
{
    // The window is painted before its controls, and a queued call runs once
    // the whole frame has been drawn and flushed.
    if (event->type() == QEvent::Paint && !m_loadingFinished)
        QMetaObject::invokeMethod(this, &MainForm::finishLoading, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

void MainForm::setMessageSink(WidgetPanelView::MessageSink sink)
{
    m_view.setMessageSink(std::move(sink));
}

QFont MainForm::statedFont(FontKind kind) const
{
    switch (kind) {
    case FontKind::Frame:
        return japaneseFont(Face::PGothic, 11.25);
    case FontKind::Caption:
        return japaneseFont(Face::Gothic, 9.75);
    case FontKind::Window:
        break;
    }
    return m_windowFont;
}

void MainForm::buildMenu()
{
    QAction* exit = menuBar()->addAction(QStringLiteral("終了"));
    exit->setObjectName(QStringLiteral("END"));
    connect(exit, &QAction::triggered, this, &MainForm::END_Click);
    QAction* version = menuBar()->addAction(QStringLiteral("バージョン"));
    version->setObjectName(QStringLiteral("VER_CHK"));
    connect(version, &QAction::triggered, this, &MainForm::VER_CHK_Click);
}

QRect MainForm::controlTwips(Control control)
{
    const Piece* frame = nullptr;
    for (const Piece& piece : kPieces) {
        if (piece.kind == Piece::Kind::Frame)
            frame = &piece;
        else if (piece.kind == Piece::Kind::Control && piece.control == control)
            return {frame->left + piece.left, frame->top + piece.top, piece.width, piece.height};
    }
    return {};
}

void MainForm::buildPieces()
{
    QWidget* frame = nullptr;
    // The label that names each control, once built: labels come before the
    // controls they name.
    std::array<QLabel*, kControlCount> labelFor{};
    for (const Piece& piece : kPieces) {
        const QString caption = tableText(piece.text);
        switch (piece.kind) {
        case Piece::Kind::Frame: {
            auto* box = new QGroupBox(caption, m_client);
            box->setObjectName(QLatin1String(piece.name));
            box->setFont(statedFont(FontKind::Frame));
            box->setGeometry(twipsRect(m_client, piece.left, piece.top, piece.width, piece.height));
            frame = box;
            break;
        }
        case Piece::Kind::Label: {
            auto* label = new QLabel(caption, frame);
            label->setObjectName(QLatin1String(piece.name));
            label->setGeometry(twipsRect(frame, piece.left, piece.top, piece.width, piece.height));
            setFittingFont(label, statedFont(piece.font), {caption});
            if (piece.alignment)
                label->setAlignment(piece.alignment);
            // The arrow points at the list for the eye; a screen reader
            // would read it out as a symbol.
            if (caption.endsWith(u'→'))
                label->setAccessibleName(caption.chopped(1));
            if (piece.buddy)
                labelFor[static_cast<std::size_t>(*piece.buddy)] = label;
            break;
        }
        case Piece::Kind::Control: {
            QWidget* control = makeControl(frame, piece, caption);
            if (QLabel* label = labelFor[static_cast<std::size_t>(piece.control)]) {
                label->setBuddy(control);
                if (!piece.text)
                    control->setAccessibleName(label->text());
            }
            break;
        }
        }
    }
}

QWidget* MainForm::makeControl(QWidget* frame, const Piece& piece, const QString& caption)
{
    const Control control = piece.control;
    const QRect place = twipsRect(frame, piece.left, piece.top, piece.width, piece.height);
    const ControlKind kind = controlRow(control).kind;
    QWidget* widget = nullptr;
    switch (kind) {
    case ControlKind::FixedList:
    case ControlKind::TypeableList: {
        auto* list = new QComboBox(frame);
        list->setObjectName(toQString(controlName(control)));
        list->setGeometry(place);
        // The frame passes its font down. Setting it here as well would make
        // the list build its popup at once, which it otherwise does on first
        // use.
        if (kind == ControlKind::TypeableList)
            m_typedText.guard(list, control);
        if (piece.route == Piece::Route::WithIndex)
            connect(list, &QComboBox::activated, this,
                    [this, handler = piece.memberHandler, index = memberIndex(control)] {
                        (this->*handler)(index);
                    });
        else
            connect(list, &QComboBox::activated, this, piece.handler);
        widget = list;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, frame);
        button->setObjectName(toQString(controlName(control)));
        // Enter and Esc press nothing in this window.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setGeometry(place);
        setFittingFont(button, statedFont(FontKind::Window), {caption});
        connect(button, &QPushButton::clicked, this, piece.handler);
        widget = button;
        break;
    }
    case ControlKind::AnswerBox: {
        auto* box = new QLineEdit(frame);
        box->setObjectName(toQString(controlName(control)));
        box->setGeometry(place);
        // The frame passes its font down.
        connect(box, &QLineEdit::textEdited, this, [this, control] { answerEdited(control); });
        widget = box;
        break;
    }
    }
    if (piece.text)
        widget->setAccessibleName(caption);
    m_view.bind(control, widget);
    return widget;
}

void MainForm::answerEdited(Control box)
{
    switch (box) {
    case Control::ANS_AR:
        m_fourBand.ANS_AR_Edited();
        break;
    case Control::ANS_AR5:
        m_fiveBand.ANS_AR5_Edited();
        break;
    case Control::ANS_CR:
        m_threeChar.ANS_CR_Edited();
        break;
    case Control::ANS_CR4:
        m_fourChar.ANS_CR4_Edited();
        break;
    default:
        break; // the tolerance boxes carry no hint
    }
}

void MainForm::setKeyboardOrder()
{
    for (std::size_t i = 1; i < kControlRows.size(); ++i)
        setTabOrder(m_view.widget(kControlRows[i - 1].control),
                    m_view.widget(kControlRows[i].control));
}

void MainForm::describeLists()
{
    // A screen reader hears a fixed list by its own caption and its chosen
    // item; a typeable list's field gives the item and its label the caption.
    // An answer box is announced as the keyboard lands on it, and its hint
    // opens from the keyboard too.
    for (const ControlRow& row : kControlRows) {
        if (row.kind == ControlKind::FixedList)
            nameFixedList(m_view.list(row.control), m_view.widget(row.control)->accessibleName());
        if (row.kind == ControlKind::AnswerBox) {
            announceOnArrival(m_view.answer(row.control));
            offerHintFromKeyboard(m_view.answer(row.control));
        }
    }
}

void MainForm::announceAnswers(std::initializer_list<Control> boxes)
{
    if (!screenReaderListening())
        return;
    QString words;
    for (const Control box : boxes) {
        const QString shown = m_view.answer(box)->text();
        if (shown.isEmpty())
            continue;
        if (!words.isEmpty())
            words += QStringLiteral("、");
        words += toQString(spokenText(shown.toStdString()));
    }
    announce(this, words);
}

void MainForm::load()
{
    for (const ControlRow& row : kControlRows) {
        QComboBox* list = m_view.list(row.control);
        for (const ListItem& item : listItems(row.items)) {
            if (item.digit)
                list->addItem(toQString(item.text), *item.digit);
            else
                list->addItem(toQString(item.text));
        }
    }
    // Filling selects the first item; the lists start with nothing chosen.
    for (const ControlRow& row : kControlRows) {
        if (QComboBox* list = m_view.list(row.control)) {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(-1);
        }
    }
}

void MainForm::AR_OM_Click(int index)
{
    m_fourBand.AR_OM_Click(index);
}
void MainForm::AR_SUM_Click()
{
    m_fourBand.AR_SUM_Click();
    announceAnswers({Control::ANS_AR, Control::ANS_AR_RK});
}
void MainForm::AC_SUM_Click()
{
    m_fourBand.AC_SUM_Click();
    announceAnswers({Control::ANS_AR, Control::ANS_AR_RK});
}
void MainForm::AR_RANK2_Click()
{
    m_fourBand.AR_RANK2_Click();
    announceAnswers({Control::ANS_AR_RK});
}
void MainForm::AR_RANK1_Click()
{
    m_fourBand.AR_RANK1_Click();
    announceAnswers({Control::ANS_AR_RK});
}
void MainForm::AR5_OM_Click(int index)
{
    m_fiveBand.AR5_OM_Click(index);
}
void MainForm::AR5_SUM_Click()
{
    m_fiveBand.AR5_SUM_Click();
    announceAnswers({Control::ANS_AR5, Control::ANS_AR5_RK});
}
void MainForm::AR5_RANK2_Click()
{
    m_fiveBand.AR5_RANK2_Click();
    announceAnswers({Control::ANS_AR5_RK});
}
void MainForm::CR_OM_Click(int index)
{
    m_threeChar.CR_OM_Click(index);
}
void MainForm::CR_SUM_Click()
{
    m_threeChar.CR_SUM_Click();
    announceAnswers({Control::ANS_CR});
}
void MainForm::CR4_OM_Click(int index)
{
    m_fourChar.CR4_OM_Click(index);
}
void MainForm::CR4_SUM_Click()
{
    m_fourChar.CR4_SUM_Click();
    announceAnswers({Control::ANS_CR4});
}
void MainForm::END_Click()
{
    close();
}
void MainForm::VER_CHK_Click()
{
    showVersionForm();
}

} // namespace pelquin::ui
