// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_form.h"

#include "colour_tables.h"
#include "fonts.h"
#include "pelquin_identity.h"
#include "program_icon.h"
#include "program_style.h"
#include "swatches.h"
#include "text_fit.h"
#include "twips.h"
#include "version_form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace pelquin::ui {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The widest answers each value box can receive. Digits share one width in
// the fonts in use, so the longest digit run with the widest unit of every
// range stands for all the others.
const QStringList& fourBandAnswers()
{
    static const QStringList answers{
        u"99GΩ"_s,   u"9.9GΩ"_s,   u"990MΩ"_s,   u"9.9MΩ"_s,   u"990KΩ"_s,
        u"9.9KΩ"_s,  u"990Ω"_s,    u"99ｍＦ"_s,  u"9.9ｍＦ"_s, u"990μＦ"_s,
        u"9.9μＦ"_s, u"990ｎＦ"_s, u"9.9ｎＦ"_s, u"990ｐＦ"_s,
    };
    return answers;
}

const QStringList& fiveBandAnswers()
{
    static const QStringList answers{
        u"999GΩ"_s,  u"99.9GΩ"_s, u"9.99GΩ"_s, u"999MΩ"_s,  u"99.9MΩ"_s,
        u"9.99MΩ"_s, u"999KΩ"_s,  u"99.9KΩ"_s, u"9.99KΩ"_s, u"999Ω"_s,
    };
    return answers;
}

const QStringList& threeCharAnswers()
{
    static const QStringList answers{
        u"99GΩ"_s, u"9.9GΩ"_s, u"990MΩ"_s, u"9.9MΩ"_s, u"990KΩ"_s, u"0.99Ω"_s, u"990Ω"_s,
    };
    return answers;
}

const QStringList& fourCharAnswers()
{
    static const QStringList answers{
        u"999GΩ"_s,  u"99.9GΩ"_s, u"9.99GΩ"_s, u"999MΩ"_s,  u"99.9MΩ"_s,
        u"9.99MΩ"_s, u"999KΩ"_s,  u"99.9KΩ"_s, u"0.999Ω"_s, u"0.001Ω"_s,
    };
    return answers;
}

QStringList toleranceAnswers()
{
    QStringList answers;
    for (const auto& row : kToleranceColours)
        answers << text(row.code);
    return answers;
}

QStringList itemTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

constexpr int kPopupSwatchRole = Qt::UserRole + 1;
constexpr int kPopupMargin = 6;

// Draws an item's swatch from kPopupSwatchRole in front of its text.
class PopupSwatchDelegate : public QStyledItemDelegate
{
public:
    PopupSwatchDelegate(QSize iconSize, QObject* parent)
        : QStyledItemDelegate(parent), m_iconSize(iconSize)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QIcon icon = index.data(kPopupSwatchRole).value<QIcon>();
        if (icon.isNull())
            return;
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = m_iconSize;
    }

private:
    QSize m_iconSize;
};

// Swatches as tall as most of the text; narrowed, and in the end left out,
// where they would push the longest item out of the field.
void addSwatches(QComboBox* list)
{
    const QStringList texts = itemTexts(list);
    const int swatchCount = static_cast<int>(colourWords(texts.first()).size());
    const QFontMetrics metrics(list->font(), list);
    const int height = qMax(4, metrics.ascent() * 2 / 3);
    for (int width = height; width >= qMax(3, height / 2); --width) {
        const int iconWidth = swatchIconWidth(swatchCount, width);
        if (!textsFit(list, list->font(), texts, iconWidth))
            continue;
        for (int i = 0; i < list->count(); ++i)
            list->setItemIcon(i, swatchIcon(colourWords(texts[i]), QSize(width, height)));
        // The program's style states a square size without building the
        // open list, which setIconSize() does.
        if (iconWidth == height && qobject_cast<const ProgramStyle*>(list->style()))
            ProgramStyle::setIconSide(list, height);
        else
            list->setIconSize(QSize(iconWidth, height));
        return;
    }
    // No room in the closed list: the swatches show in the open list only,
    // which is made wide enough for them.
    const int width = height;
    const QSize iconSize(swatchIconWidth(swatchCount, width), height);
    for (int i = 0; i < list->count(); ++i)
        list->setItemData(i, swatchIcon(colourWords(texts[i]), QSize(width, height)),
                          kPopupSwatchRole);
    auto* delegate = new PopupSwatchDelegate(iconSize, list);
    list->setItemDelegate(delegate);
    QAbstractItemView* popup = list->view();
    QStyleOptionViewItem option;
    option.initFrom(popup);
    option.font = list->font();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, delegate->sizeHint(option, list->model()->index(i, 0)).width());
    // The open list scrolls, so its scroll bar takes a share of the width.
    const int scrollBar = popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    popup->setMinimumWidth(widest + scrollBar + 2 * kPopupMargin);
}

// Calls `trigger` once, on the first input event that reaches any object of
// the application or the first window other than `window` that shows (a
// list's open list, a message box), before that event is handled.
class FirstInputWatch final : public QObject
{
public:
    FirstInputWatch(const QWidget* window, std::function<void()> trigger)
        : m_window(window), m_trigger(std::move(trigger))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_trigger && triggers(watched, event))
            std::exchange(m_trigger, nullptr)();
        return false;
    }

private:
    bool triggers(const QObject* watched, const QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
            return true;
        case QEvent::Show: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget && widget->isWindow() && widget != m_window;
        }
        default:
            return false;
        }
    }

    const QWidget* m_window;
    std::function<void()> m_trigger;
};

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

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    buildMenu();
    buildFourBandFrame();
    buildFiveBandFrame();
    buildThreeCharFrame();
    buildFourCharFrame();
    setKeyboardOrder();
    describeLists();
    load();
    if (loading == Loading::AtOnce)
        finishLoading();
    else
        m_firstInputWatch = std::make_unique<FirstInputWatch>(this, [this] { finishLoading(); });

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
    fitListFonts();
    fitAnswerFonts();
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

QGroupBox* MainForm::makeFrame(const char* name, const QString& caption, int left, int top,
                               int width, int height)
{
    auto* frame = new QGroupBox(caption, m_client);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(statedFont(FontKind::Frame));
    frame->setGeometry(twipsRect(m_client, left, top, width, height));
    return frame;
}

QLabel* MainForm::makeLabel(QWidget* frame, const char* name, const QString& caption, int left,
                            int top, int width, int height, FontKind kind)
{
    auto* label = new QLabel(caption, frame);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(frame, left, top, width, height));
    setFittingFont(label, statedFont(kind), {caption});
    return label;
}

QComboBox* MainForm::makeList(QWidget* frame, Control control, int left, int top, int width,
                              int height, bool typeable)
{
    auto* list = new QComboBox(frame);
    list->setObjectName(text(controlName(control)));
    list->setGeometry(twipsRect(frame, left, top, width, height));
    // The frame passes its font down. Setting it here as well would make the
    // list build its popup at once, which it otherwise does on first use.
    if (typeable)
        guardTypeable(list);
    m_view.bindList(control, list);
    return list;
}

QPushButton* MainForm::makeButton(QWidget* frame, const char* name, const QString& caption,
                                  int left, int top, int width, int height)
{
    auto* button = new QPushButton(caption, frame);
    button->setObjectName(QLatin1String(name));
    // Enter and Esc press nothing in this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(twipsRect(frame, left, top, width, height));
    button->setAccessibleName(caption);
    setFittingFont(button, statedFont(FontKind::Window), {caption});
    return button;
}

QLineEdit* MainForm::makeAnswer(QWidget* frame, Control control, int left, int top, int width,
                                int height)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(text(controlName(control)));
    box->setGeometry(twipsRect(frame, left, top, width, height));
    // The frame passes its font down.
    m_view.bindAnswer(control, box);
    connect(box, &QLineEdit::textEdited, this, [this, control] { answerEdited(control); });
    return box;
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

void MainForm::buildFourBandFrame()
{
    QGroupBox* frame =
        makeFrame("Frame3", QStringLiteral("アキシャル抵抗・コンデンサ　カラーコード　４色版"), 120,
                  120, 9615, 1695);
    QLabel* bands = makeLabel(frame, "Label7", QStringLiteral("第１色　　　第２色　　 第３色"), 120,
                              480, 3375, 255);
    static constexpr int across[] = {120, 1320, 2520};
    static const char16_t* const names[] = {u"第１色", u"第２色", u"第３色"};
    for (int i = 0; i < 3; ++i) {
        QComboBox* list =
            makeList(frame, controlAt(Control::AR_OM_0, i), across[i], 720, 1095, 345);
        // The one caption spans three lists: each list gets its own name.
        list->setAccessibleName(QString::fromUtf16(names[i]));
        connect(list, &QComboBox::activated, this, [this, i] { AR_OM_Click(i); });
    }
    bands->setBuddy(m_view.list(Control::AR_OM_0));

    QLabel* fourth = makeLabel(frame, "Label8", QStringLiteral("第４色"), 3840, 480, 1095, 255);
    m_AR_RANK2 = makeList(frame, Control::AR_RANK2, 3840, 720, 1335, 345, true);
    m_AR_RANK2->setAccessibleName(fourth->text());
    fourth->setBuddy(m_AR_RANK2);
    connect(m_AR_RANK2, &QComboBox::activated, this, &MainForm::AR_RANK2_Click);

    QLabel* rank = makeLabel(frame, "Label1", QStringLiteral("ランク２色表示はこちらを選択→"), 720,
                             1320, 3015, 255, FontKind::Window);
    rank->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_AR_RANK1 = makeList(frame, Control::AR_RANK1, 3840, 1200, 1335, 345, true);
    m_AR_RANK1->setAccessibleName(QStringLiteral("ランク２色表示"));
    rank->setBuddy(m_AR_RANK1);
    connect(m_AR_RANK1, &QComboBox::activated, this, &MainForm::AR_RANK1_Click);

    m_buttons[0] = makeButton(frame, "AR_SUM", QStringLiteral("抵抗値計算"), 5280, 720, 1335, 375);
    connect(m_buttons[0], &QPushButton::clicked, this, &MainForm::AR_SUM_Click);
    m_buttons[1] =
        makeButton(frame, "AC_SUM", QStringLiteral("コンデンサ計算"), 5280, 1200, 1335, 375);
    connect(m_buttons[1], &QPushButton::clicked, this, &MainForm::AC_SUM_Click);

    makeLabel(frame, "Label2", QStringLiteral("抵抗値/静電容量　 　ランク/誤差"), 6720, 960, 2655,
              255, FontKind::Window);
    // Label2 heads both boxes; each box is named after its half.
    makeAnswer(frame, Control::ANS_AR, 6720, 1200, 1335, 375)
        ->setAccessibleName(QStringLiteral("抵抗値/静電容量"));
    makeAnswer(frame, Control::ANS_AR_RK, 8400, 1200, 1095, 375)
        ->setAccessibleName(QStringLiteral("ランク/誤差"));
}

void MainForm::buildFiveBandFrame()
{
    QGroupBox* frame = makeFrame("Frame4", QStringLiteral("アキシャル抵抗　カラーコード　５色版"),
                                 120, 1920, 9615, 1935);
    struct Caption
    {
        const char* name;
        const char16_t* text;
        int left;
        int width;
    };
    static constexpr Caption captions[] = {
        {"Label11", u"第１色", 120, 975},  {"Label18", u"第２色", 1320, 975},
        {"Label19", u"第３色", 2520, 855}, {"Label12", u"第４色", 3840, 855},
        {"Label20", u"第５色", 5160, 855},
    };
    static constexpr int across[] = {120, 1320, 2520, 3840};
    for (int i = 0; i < 5; ++i) {
        const Caption& caption = captions[i];
        QLabel* label = makeLabel(frame, caption.name, QString::fromUtf16(caption.text),
                                  caption.left, 480, caption.width, 255);
        QComboBox* list =
            i < 4 ? makeList(frame, controlAt(Control::AR5_OM_0, i), across[i], 720, 1095, 345)
                  : makeList(frame, Control::AR5_RANK2, 5160, 720, 1095, 345);
        list->setAccessibleName(label->text());
        label->setBuddy(list);
        if (i < 4)
            connect(list, &QComboBox::activated, this, [this, i] { AR5_OM_Click(i); });
        else
            connect(list, &QComboBox::activated, this, &MainForm::AR5_RANK2_Click);
    }

    m_buttons[2] = makeButton(frame, "AR5_SUM", QStringLiteral("抵抗値計算"), 6720, 600, 1575, 375);
    connect(m_buttons[2], &QPushButton::clicked, this, &MainForm::AR5_SUM_Click);

    QLabel* value = makeLabel(frame, "Label10", QStringLiteral("抵抗値"), 6720, 1200, 1455, 255,
                              FontKind::Window);
    QLabel* code = makeLabel(frame, "Label9", QStringLiteral("ランク/誤差"), 8400, 1200, 1095, 255,
                             FontKind::Window);
    QLineEdit* valueBox = makeAnswer(frame, Control::ANS_AR5, 6720, 1440, 1455, 375);
    valueBox->setAccessibleName(value->text());
    value->setBuddy(valueBox);
    QLineEdit* codeBox = makeAnswer(frame, Control::ANS_AR5_RK, 8280, 1440, 1215, 375);
    codeBox->setAccessibleName(code->text());
    code->setBuddy(codeBox);
}

void MainForm::buildThreeCharFrame()
{
    QGroupBox* frame =
        makeFrame("Frame1", QStringLiteral("チップ抵抗 ３桁表示"), 120, 3960, 9615, 1215);
    static const char* const labels[] = {"Label3", "Label13", "Label14"};
    static const char16_t* const captions[] = {u"第１桁", u"第２桁", u"第３桁"};
    static constexpr int across[] = {120, 1320, 2520};
    for (int i = 0; i < 3; ++i) {
        QLabel* label =
            makeLabel(frame, labels[i], QString::fromUtf16(captions[i]), across[i], 360, 855, 255);
        QComboBox* list =
            makeList(frame, controlAt(Control::CR_OM_0, i), across[i], 600, 1095, 345);
        list->setAccessibleName(label->text());
        label->setBuddy(list);
        connect(list, &QComboBox::activated, this, [this, i] { CR_OM_Click(i); });
    }
    m_buttons[3] = makeButton(frame, "CR_SUM", QStringLiteral("計算"), 5640, 720, 975, 375);
    connect(m_buttons[3], &QPushButton::clicked, this, &MainForm::CR_SUM_Click);
    makeAnswer(frame, Control::ANS_CR, 6720, 720, 1455, 375)
        ->setAccessibleName(QStringLiteral("抵抗値"));
}

void MainForm::buildFourCharFrame()
{
    QGroupBox* frame =
        makeFrame("Frame2", QStringLiteral("チップ抵抗 ４桁表示"), 120, 5280, 9615, 1215);
    static const char* const labels[] = {"Label15", "Label16", "Label17", "Label5"};
    static const char16_t* const captions[] = {u"第１桁", u"第２桁", u"第３桁", u"第４桁"};
    static constexpr int across[] = {120, 1320, 2520, 3720};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = makeLabel(frame, labels[i], QString::fromUtf16(captions[i]), across[i], 480,
                                  i == 3 ? 735 : 855, 255);
        QComboBox* list =
            makeList(frame, controlAt(Control::CR4_OM_0, i), across[i], 720, 1095, 345);
        list->setAccessibleName(label->text());
        label->setBuddy(list);
        connect(list, &QComboBox::activated, this, [this, i] { CR4_OM_Click(i); });
    }
    m_buttons[4] = makeButton(frame, "CR4_SUM", QStringLiteral("計算"), 5640, 720, 975, 375);
    connect(m_buttons[4], &QPushButton::clicked, this, &MainForm::CR4_SUM_Click);
    makeAnswer(frame, Control::ANS_CR4, 6720, 720, 1455, 375)
        ->setAccessibleName(QStringLiteral("抵抗値"));
}

void MainForm::setKeyboardOrder()
{
    const auto widget = [this](Control control) -> QWidget* {
        if (QComboBox* list = m_view.list(control))
            return list;
        return m_view.answer(control);
    };
    const QList<QWidget*> order{
        widget(Control::AR_OM_0),
        widget(Control::AR_OM_1),
        widget(Control::AR_OM_2),
        widget(Control::AR_RANK2),
        widget(Control::AR_RANK1),
        m_buttons[0],
        m_buttons[1],
        widget(Control::ANS_AR),
        widget(Control::ANS_AR_RK),
        widget(Control::AR5_OM_0),
        widget(Control::AR5_OM_1),
        widget(Control::AR5_OM_2),
        widget(Control::AR5_OM_3),
        widget(Control::AR5_RANK2),
        m_buttons[2],
        widget(Control::ANS_AR5),
        widget(Control::ANS_AR5_RK),
        widget(Control::CR_OM_0),
        widget(Control::CR_OM_1),
        widget(Control::CR_OM_2),
        m_buttons[3],
        widget(Control::ANS_CR),
        widget(Control::CR4_OM_0),
        widget(Control::CR4_OM_1),
        widget(Control::CR4_OM_2),
        widget(Control::CR4_OM_3),
        m_buttons[4],
        widget(Control::ANS_CR4),
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainForm::describeLists()
{
    // On Linux a list reports its chosen item as its name, so the caption is
    // also handed over as the description: a screen reader then has both.
    for (int i = 0; i < kControlCount; ++i) {
        if (QComboBox* list = m_view.list(static_cast<Control>(i)))
            list->setAccessibleDescription(list->accessibleName());
    }
}

void MainForm::load()
{
    const auto fillDigits = [this](Control first, int count) {
        for (int i = 0; i < count; ++i) {
            QComboBox* list = m_view.list(controlAt(first, i));
            for (const DigitColour& colour : kDigitColours)
                list->addItem(text(colour.text), colour.digit);
        }
    };
    const auto fillTolerances = [this](Control control) {
        QComboBox* list = m_view.list(control);
        for (const ToleranceColour& row : kToleranceColours)
            list->addItem(text(row.colour));
    };
    const auto fillChips = [this](Control first, int count) {
        for (int i = 0; i < count; ++i) {
            QComboBox* list = m_view.list(controlAt(first, i));
            for (const std::string_view character : kChipCharacters)
                list->addItem(text(character));
        }
    };

    fillDigits(Control::AR_OM_0, 3);
    for (const RankCode& rank : kRankCodes)
        m_AR_RANK1->addItem(text(rank.item));
    fillTolerances(Control::AR_RANK2);
    fillTolerances(Control::AR5_RANK2);
    fillDigits(Control::AR5_OM_0, 4);
    fillChips(Control::CR_OM_0, 3);
    fillChips(Control::CR4_OM_0, 4);

    // Filling selects the first item; the lists start with nothing chosen.
    for (int i = 0; i < kControlCount; ++i) {
        if (QComboBox* list = m_view.list(static_cast<Control>(i))) {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(-1);
        }
    }
}

void MainForm::fitListFonts()
{
    for (int i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        QComboBox* list = m_view.list(control);
        if (!list)
            continue;
        setFittingFont(list, statedFont(FontKind::Frame), itemTexts(list));
        const bool chipList = (control >= Control::CR_OM_0 && control <= Control::CR_OM_2) ||
                              (control >= Control::CR4_OM_0 && control <= Control::CR4_OM_3);
        if (!chipList)
            addSwatches(list);
    }
}

void MainForm::fitAnswerFonts()
{
    QStringList codes = toleranceAnswers();
    const QStringList toleranceOnly = codes;
    for (const RankCode& rank : kRankCodes)
        codes << text(rank.code);
    const QFont stated = statedFont(FontKind::Frame);
    setFittingFont(m_view.answer(Control::ANS_AR), stated, fourBandAnswers());
    setFittingFont(m_view.answer(Control::ANS_AR_RK), stated, codes);
    setFittingFont(m_view.answer(Control::ANS_AR5), stated, fiveBandAnswers());
    setFittingFont(m_view.answer(Control::ANS_AR5_RK), stated, toleranceOnly);
    setFittingFont(m_view.answer(Control::ANS_CR), stated, threeCharAnswers());
    setFittingFont(m_view.answer(Control::ANS_CR4), stated, fourCharAnswers());
}

void MainForm::guardTypeable(QComboBox* list)
{
    // Handing the list its field makes it typeable without setEditable(),
    // which builds the open list at once. The list would also give a field
    // without a completer one of its own over the items; typed text is
    // refused anyway, so the field is given an empty one, which the list
    // keeps, and then none.
    auto* field = new QLineEdit(list);
    field->setPalette(list->palette());
    field->setCompleter(new QCompleter(field));
    list->setLineEdit(field);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setAcceptDrops(false);
    field->setAcceptDrops(false);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    // Keys reach the combo box, which hands them to its field directly, so
    // both are watched.
    list->installEventFilter(this);
    field->installEventFilter(this);
}

bool MainForm::refusesText(QComboBox* list, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // focus moves on
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
            return true;
        if (key->text().isEmpty())
            return false; // arrows, Home, End, F4 still pick and open the list
        const int typed = key->text().at(0).unicode();
        const int kept = list == m_AR_RANK1 ? m_fourBand.AR_RANK1_KeyPress(typed)
                                            : m_fourBand.AR_RANK2_KeyPress(typed);
        if (kept != 0)
            list->lineEdit()->insert(QString(QChar(kept)));
        return true;
    }
    case QEvent::ShortcutOverride: {
        // Claiming the paste key here keeps it from any shortcut; the key
        // press that follows is then refused above.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the X11 selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    for (QComboBox* list : {m_AR_RANK1, m_AR_RANK2}) {
        if (list && (watched == list || watched == list->lineEdit()))
            return refusesText(list, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::AR_OM_Click(int index)
{
    m_fourBand.AR_OM_Click(index);
}
void MainForm::AR_SUM_Click()
{
    m_fourBand.AR_SUM_Click();
}
void MainForm::AC_SUM_Click()
{
    m_fourBand.AC_SUM_Click();
}
void MainForm::AR_RANK2_Click()
{
    m_fourBand.AR_RANK2_Click();
}
void MainForm::AR_RANK1_Click()
{
    m_fourBand.AR_RANK1_Click();
}
void MainForm::AR5_OM_Click(int index)
{
    m_fiveBand.AR5_OM_Click(index);
}
void MainForm::AR5_SUM_Click()
{
    m_fiveBand.AR5_SUM_Click();
}
void MainForm::AR5_RANK2_Click()
{
    m_fiveBand.AR5_RANK2_Click();
}
void MainForm::CR_OM_Click(int index)
{
    m_threeChar.CR_OM_Click(index);
}
void MainForm::CR_SUM_Click()
{
    m_threeChar.CR_SUM_Click();
}
void MainForm::CR4_OM_Click(int index)
{
    m_fourChar.CR4_OM_Click(index);
}
void MainForm::CR4_SUM_Click()
{
    m_fourChar.CR4_SUM_Click();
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
