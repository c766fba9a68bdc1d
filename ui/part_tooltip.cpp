// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_tooltip.h"

#include "part_picture.h"

#include <QBuffer>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace pelquin::ui {

namespace {

// Watches one answer box for the moment its tooltip opens, and holds the part
// to draw then. It lives as the box's child from the first hint with a part.
class PartTooltip final : public QObject
{
    Q_OBJECT

public:
    explicit PartTooltip(QWidget* box) : QObject(box) { box->installEventFilter(this); }

    PartDrawing part;
    PartDrawing turned;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* box = static_cast<QWidget*>(watched);
        const QString lines = box->toolTip();
        if (lines.isEmpty() || std::holds_alternative<std::monostate>(part))
            return false; // the box's own plain tooltip, or none
        const auto* help = static_cast<QHelpEvent*>(event);
        const QImage picture = drawHintPicture(part, turned, box->devicePixelRatio());
        QToolTip::showText(help->globalPos(), tooltipWithPicture(picture, lines), box, QRect(),
                           box->toolTipDuration());
        return true;
    }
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
