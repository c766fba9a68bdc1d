// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_tooltip.h"

#include "part_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace pelquin::ui {

namespace {

// The tooltip label Qt shows, when one is on screen.
QWidget* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Closes the tooltip label and lets it go, as Qt does with one that times
// out: a closed label kept would stay in the accessibility tree with its old
// lines until the next tooltip replaced it.
void dropTip(QWidget* tip)
{
    tip->close();
    tip->deleteLater();
}

// Sees the tooltip label while QToolTip makes it, before its window exists,
// and makes that window let the pointer and its clicks through to the
// control below: a tooltip over a control never takes a click meant for it.
class TipWatch final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->inherits("QTipLabel")) {
            auto* tip = static_cast<QWidget*>(watched);
            if (!tip->testAttribute(Qt::WA_WState_Created))
                tip->setWindowFlag(Qt::WindowTransparentForInput);
        }
        return false;
    }
};

// Watches one answer box for the moment its tooltip opens, and holds the part
// to draw then. It lives as the box's child from the first hint with a part.
// The tooltip it opens belongs to the answer: it changes when the answer
// changes beneath it and goes the moment the pointer leaves the box.
class PartTooltip final : public QObject
{
    Q_OBJECT

public:
    explicit PartTooltip(QWidget* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    PartDrawing part;
    PartDrawing turned;

    // After a new hint: an open tooltip of this box shows it at once.
    void follow()
    {
        if (!isOpen())
            return;
        if (m_box->toolTip().isEmpty())
            close();
        else
            show(m_at);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::Leave && isOpen()) {
            close();
            return false;
        }
        if (event->type() != QEvent::ToolTip)
            return false;
        if (m_box->toolTip().isEmpty() || std::holds_alternative<std::monostate>(part))
            return false; // the box's own plain tooltip, or none
        show(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }

private:
    bool isOpen() const
    {
        return !m_shown.isEmpty() && QToolTip::isVisible() && QToolTip::text() == m_shown;
    }

    void show(QPoint at)
    {
        // A tooltip still open for another control is closed first, so that
        // this one is made anew and lets input through.
        if (QWidget* tip = shownTip(); tip && !isOpen())
            dropTip(tip);
        m_at = at;
        const QString lines = m_box->toolTip();
        m_shown = std::holds_alternative<std::monostate>(part)
                      ? lines
                      : tooltipWithPicture(drawHintPicture(part, turned, m_box->devicePixelRatio()),
                                           lines);
        TipWatch watch;
        qApp->installEventFilter(&watch);
        QToolTip::showText(at, m_shown, m_box, QRect(), m_box->toolTipDuration());
        qApp->removeEventFilter(&watch);
        // Qt's X11 windows take the empty input shape that lets the pointer
        // through only when the flag changes on a window that exists.
        if (QWidget* tip = shownTip(); tip && QGuiApplication::platformName() == u"xcb") {
            if (QWindow* window = tip->windowHandle()) {
                window->setFlag(Qt::WindowTransparentForInput, false);
                window->setFlag(Qt::WindowTransparentForInput, true);
            }
        }
    }

    void close()
    {
        m_shown.clear();
        if (QWidget* tip = shownTip())
            dropTip(tip);
    }

    QWidget* m_box;
    QString m_shown; // the text of the tooltip this box opened
    QPoint m_at;     // where on the screen it opened
};

// Opens an answer box's hint from the keyboard: Ctrl+F1 (GTK's key for the
// focused control's tooltip) or Shift+F1 (What's This) on a box that holds a
// value. The hint opens beside the box as it does for the mouse, and goes with
// Esc, any other key or the focus moving on. It opens as F1 is let go: Qt
// closes an open tooltip at any key that is not a modifier, its release too.
class KeyboardHint final : public QObject
{
public:
    explicit KeyboardHint(QWidget* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isHintKey(key)) {
                m_pressed = hasHint();
                return m_pressed;
            }
            if (key->key() == Qt::Key_Escape && m_opened && QToolTip::isVisible()) {
                hide();
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease:
            if (m_pressed && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                m_pressed = false;
                open();
                return true;
            }
            return false;
        case QEvent::FocusOut:
            m_pressed = false;
            if (m_opened)
                hide();
            return false;
        default:
            return false;
        }
    }

private:
    static bool isHintKey(const QKeyEvent* key)
    {
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        return key->key() == Qt::Key_F1 &&
               (mods == Qt::ControlModifier || mods == Qt::ShiftModifier);
    }

    bool hasHint() const
    {
        const auto* edit = qobject_cast<const QLineEdit*>(m_box);
        return !m_box->toolTip().isEmpty() && edit && !edit->text().isEmpty();
    }

    void open()
    {
        // Beside the box: at its right edge, half-way down.
        const QPoint at(m_box->width(), m_box->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, m_box->mapToGlobal(at));
        QCoreApplication::sendEvent(m_box, &help);
        m_opened = QToolTip::isVisible();
    }

    void hide()
    {
        m_opened = false;
        if (QWidget* tip = shownTip())
            dropTip(tip);
    }

    QWidget* m_box;
    bool m_pressed = false; // F1 went down with its modifier, on a box with a hint
    bool m_opened = false;  // the tooltip open was opened from here
};

PartTooltip* findTooltip(QWidget* box)
{
    return box->findChild<PartTooltip*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void setTooltipPart(QWidget* box, const PartDrawing& part, const PartDrawing& turned)
{
    PartTooltip* tooltip = findTooltip(box);
    if (!tooltip) {
        if (std::holds_alternative<std::monostate>(part))
            return;
        tooltip = new PartTooltip(box);
    }
    tooltip->part = part;
    tooltip->turned = turned;
    tooltip->follow();
}

void offerHintFromKeyboard(QWidget* box)
{
    new KeyboardHint(box);
}

QString tooltipWithPicture(const QImage& picture, const QString& lines)
{
    // The picture travels inside the text as a PNG data address: the tooltip's
    // document reads it from there, and nothing is kept anywhere else. Its
    // size in logical pixels lets the document draw it one image pixel to one
    // screen pixel.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QSizeF size = picture.deviceIndependentSize();
    QString text = lines.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<p style=\"white-space:pre\"><img src=\"data:image/png;base64,%1\" "
                          "width=\"%2\" height=\"%3\"><br>%4</p>")
        .arg(QString::fromLatin1(png.toBase64()), QString::number(size.width()),
             QString::number(size.height()), text);
}

} // namespace pelquin::ui

#include "part_tooltip.moc"
