// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version_form.h"

#include "fonts.h"
#include "look.h"
#include "pelquin_identity.h"
#include "program_icon.h"
#include "qt_text.h"
#include "twips.h"
#include "window_kind.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QWindow>

#include <cstddef>
#include <string_view>

namespace pelquin::ui {
namespace {

// The "unavailable" report as the user sees it: the text, OK, nothing else.
class MessageBoxSink final : public platform::MessageSink
{
public:
    explicit MessageBoxSink(QWidget* owner) : m_owner(owner) {}

    void showPlainMessage(std::string_view text, std::string_view title) override
    {
        QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                        m_owner);
        box.exec();
    }

private:
    QWidget* m_owner;
};

// Free fonts run wider than the Windows faces the layout was drawn for; a
// label whose text would be cut gives up a little of its font size instead,
// but never more than a fifth of it.
bool labelTextFits(const QLabel* label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

void fitLabelFont(QLabel* label)
{
    QFont font = label->font();
    const qreal smallest = font.pointSizeF() * 0.8;
    while (!labelTextFits(label) && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

// Black text on the window's face, which the program keeps light; under high
// contrast the system's own text colour, which shows on the system's face.
void setBlackText(QWidget* widget)
{
    if (usesSystemColours())
        return;
    const QColor colour(Qt::black);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// One stroke of the separator: a strip of solid colour, left to the mouse.
QWidget* makeLine(QWidget* parent, const char* name, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setFocusPolicy(Qt::NoFocus);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

const QString kSupportAddress = QString::fromUtf8(identity::kHomepage);

const QString kUsageNotice = QStringLiteral(
    "・表示される値は参考値です。実際の値は必ず測定して確かめてください。\n"
    "・部品の定格や仕様は、その部品のデータシートで確認してください。\n"
    "・カラーコードの色の見え方はメーカーにより異なり、経年で退色することもあります。\n"
    "・本ソフトウェアは無保証です。使用により生じた損害について責任を負いません。");

// Hands the toolkit's native events to the platform's focus request until
// it has asked, and goes away with the window.
class AskForFocusOnceManaged final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit AskForFocusOnceManaged(QWindow* window)
        : QObject(window), m_request(static_cast<platform::NativeWindow>(window->winId()))
    {
        if (m_request.asked())
            deleteLater();
        else
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const std::string_view kind(eventType.constData(),
                                    static_cast<std::size_t>(eventType.size()));
        if (m_request.notice(kind, message)) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    platform::FocusRequest m_request;
};

QPointer<VersionForm>& openVersionForm()
{
    static QPointer<VersionForm> form;
    return form;
}

} // namespace

VersionForm::VersionForm(platform::SystemInformation& sysInfo)
    // A plain window to Qt, not a dialog or a tool window: on X11 Qt marks
    // those transient for the program, and a window manager may keep them
    // above its other windows; on Windows a tool window has the slim caption.
    // The hints give the fixed dialog frame; showEvent() tells the window
    // system the rest.
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_sysInfo(sysInfo), m_boxSink(std::make_unique<MessageBoxSink>(this)), m_sink(m_boxSink.get())
{
    setObjectName(QStringLiteral("VER_F"));
    // Keeps the program running while it is open, as the main window does.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(false);
    setWindowIcon(programIcon());
    setFont(windowFont());

    buildControls();
    placeWindow();
    Form_Load();
}

VersionForm::~VersionForm() = default;

void VersionForm::setMessageSink(platform::MessageSink* sink)
{
    m_sink = sink ? sink : m_boxSink.get();
}

void VersionForm::buildControls()
{
    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setGeometry(twipsRect(this, 240, 240, 540, 540));
    m_picIcon->setAlignment(Qt::AlignCenter);
    // The box is sized to a 32 px icon at 96 dpi with a two-pixel rim; the
    // drawing is laid out on a 32 px grid and stays sharp at that size.
    const int side = twips(this, 480);
    m_picIcon->setPixmap(programIcon().pixmap(QSize(side, side), devicePixelRatioF()));

    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setGeometry(twipsRect(this, 1050, 240, 3885, 480));
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTitle->setFont(japaneseFont(Face::PGothic, 14.0));
    setBlackText(m_lblTitle);

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(twipsRect(this, 1050, 780, 3885, 225));
    m_lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lblDescription = new QLabel(QStringLiteral("サポートページＵＲＬ"), this);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDescription->setGeometry(twipsRect(this, 1050, 1125, 3885, 450));
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBlackText(m_lblDescription);

    m_text1 = new QLineEdit(kSupportAddress, this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipsRect(this, 1080, 1440, 3375, 375));
    m_text1->setCursorPosition(0);
    m_lblDescription->setBuddy(m_text1);
    m_text1->setAccessibleName(m_lblDescription->text());

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(twipsRect(this, kOkTwips));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &VersionForm::cmdOK_Click);

    // Line1_1 is created first, so it leads the control order, and is stacked
    // in front: its grey covers the top row of the white stroke, which gives
    // the etched two-tone line.
    const QRect stretch = twipsRect(this, 0, 2040, 6120, 0);
    QWidget* grey = makeLine(this, "Line1_1", QColor(128, 128, 128));
    QWidget* white = makeLine(this, "Line1_0", QColor(255, 255, 255));
    white->setGeometry(stretch.left(), stretch.top(), stretch.width(), 2);
    grey->setGeometry(stretch.left(), stretch.top(), stretch.width(), 1);
    grey->raise();

    m_lblDisclaimer = new QLabel(kUsageNotice, this);
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_lblDisclaimer->setGeometry(twipsRect(this, 120, 2160, 6015, 1545));
    m_lblDisclaimer->setFont(japaneseFont(Face::PGothic, 8.25));
    m_lblDisclaimer->setWordWrap(true);
    m_lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBlackText(m_lblDisclaimer);

    m_cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // The access key's letter and the dots are for the eye.
    m_cmdSysInfo->setAccessibleName(QStringLiteral("ｼｽﾃﾑ情報"));
    m_cmdSysInfo->setGeometry(twipsRect(this, 4800, 3600, 1380, 345));
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &VersionForm::cmdSysInfo_Click);

    setTabOrder(m_cmdOK, m_cmdSysInfo);
    setTabOrder(m_cmdSysInfo, m_text1);
    m_cmdOK->setFocus();
}

void VersionForm::placeWindow()
{
    // A window's geometry is its client area (move() would place the frame
    // instead). A Wayland compositor ignores the position and places the
    // window itself.
    const QRect client = twipsRect(this, 2340, 1935, 6225, 4035);
    setFixedSize(client.size());
    setGeometry(client);
}

void VersionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Sent before Qt maps or shows the native window, which exists by now. A
    // spontaneous show is the window system's own (after minimising).
    if (event->spontaneous())
        return;
    const platform::WindowAbilities can =
        platform::windowAbilities(QGuiApplication::platformName().toStdString());
    if (can.unlistedDialog)
        platform::makeUnlistedDialog(static_cast<platform::NativeWindow>(winId()));
    if (can.askForFocus)
        new AskForFocusOnceManaged(windowHandle());
}

void VersionForm::Form_Load()
{
    const QString title = QString::fromUtf8(identity::kTitle);
    setWindowTitle(title + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    m_lblVersion->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + QString::number(identity::kVersionMajor) +
                          QLatin1Char('.') + QString::number(identity::kVersionMinor) +
                          QLatin1Char('.') + QString::number(identity::kVersionPatch));
    m_lblTitle->setText(title);
    // A screen reader opening the window reads its loose texts of three words
    // or more; the title and the version are one line for the listener.
    m_lblTitle->setAccessibleName(title + QLatin1Char(' ') + m_lblVersion->text());

    for (QLabel* label : {m_lblTitle, m_lblVersion, m_lblDescription, m_lblDisclaimer})
        fitLabelFont(label);
}

void VersionForm::cmdOK_Click()
{
    close();
}

void VersionForm::cmdSysInfo_Click()
{
    platform::StartSysInfo(m_sysInfo, *m_sink, identity::kTitle);
}

void showVersionForm()
{
    QPointer<VersionForm>& form = openVersionForm();
    if (!form) {
        form = new VersionForm();
        form->show();
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
}

} // namespace pelquin::ui
