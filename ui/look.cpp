// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include "appearance.h"
#include "program_style.h"

#include <QApplication>
#include <QList>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace pelquin::ui {

namespace {

// Fusion's colours on a light desktop, which it builds from one grey face.
QPalette fusionLightPalette()
{
    const QColor face(239, 239, 239);
    const QColor light = face.lighter(150);
    const QColor mid = face.darker(130);
    const QColor dark = face.darker(150);
    const QColor shadow = dark.darker(135);
    // Fusion's blue (48, 140, 198) made a little darker, so that a chosen
    // item's white text stands out 4.5:1 on it.
    const QColor highlight(42, 123, 173);
    const QColor disabledText(190, 190, 190);
    QPalette palette(Qt::black, face, light, dark, mid, Qt::black, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, face);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, Qt::white);
    palette.setBrush(QPalette::BrightText, Qt::white);
    palette.setBrush(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setBrush(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setBrush(QPalette::ToolTipText, Qt::black);
    palette.setBrush(QPalette::Link, Qt::blue);
    palette.setBrush(QPalette::LinkVisited, Qt::magenta);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, face);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setBrush(QPalette::Active, QPalette::Accent, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Accent, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Accent, QColor(145, 145, 145));
#endif
    return palette;
}

// Windows 10's own light colours, as the system gives them to a program when
// no other colour scheme is chosen: white fields on a grey face.
QPalette windowsLightPalette()
{
    const QColor face(240, 240, 240);
    const QColor grayText(109, 109, 109);
    QPalette palette(Qt::black, face, Qt::white, QColor(160, 160, 160), face.darker(150), Qt::black,
                     Qt::white);
    palette.setBrush(QPalette::Button, face);
    palette.setBrush(QPalette::ButtonText, Qt::black);
    palette.setBrush(QPalette::Midlight, QColor(227, 227, 227));
    palette.setBrush(QPalette::Shadow, QColor(105, 105, 105));
    palette.setBrush(QPalette::BrightText, Qt::white);
    // The selection in Windows' hot-track blue rather than its accent blue
    // (0, 120, 215), on which white text stands just short of 4.5:1.
    palette.setBrush(QPalette::Highlight, QColor(0, 102, 204));
    palette.setBrush(QPalette::HighlightedText, Qt::white);
    palette.setBrush(QPalette::AlternateBase, QColor(246, 246, 246));
    palette.setBrush(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setBrush(QPalette::ToolTipText, Qt::black);
    palette.setBrush(QPalette::Link, QColor(0, 102, 204));
    palette.setBrush(QPalette::LinkVisited, Qt::magenta);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, grayText);
    palette.setBrush(QPalette::Disabled, QPalette::Text, grayText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, grayText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, face);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, grayText);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setBrush(QPalette::Accent, QColor(0, 102, 204));
    palette.setBrush(QPalette::Disabled, QPalette::Accent, grayText);
#endif
    return palette;
}

// The palette of the tooltip: its face and text in the tooltip colours, as a
// desktop's theme gives it to the tooltip alone.
QPalette tooltipPalette(const QPalette& light)
{
    QPalette tip = light;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor face = light.color(group, QPalette::ToolTipBase);
        const QColor text = light.color(group, QPalette::ToolTipText);
        tip.setColor(group, QPalette::Window, face);
        tip.setColor(group, QPalette::WindowText, text);
        tip.setColor(group, QPalette::Base, face);
        tip.setColor(group, QPalette::Text, text);
        tip.setColor(group, QPalette::Button, face);
        tip.setColor(group, QPalette::ButtonText, text);
    }
    return tip;
}

double luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace

QString baseStyleName()
{
    const std::string_view name = platform::baseStyleName();
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool usesSystemColours()
{
    static const bool asked = platform::highContrastRequested();
    return asked;
}

QPalette lightPalette(const QString& baseStyle)
{
    if (baseStyle == QLatin1String("fusion"))
        return fusionLightPalette();
    return windowsLightPalette();
}

void applyProgramLook()
{
    // Before the first window, so that every widget is made with it.
    const QString base = baseStyleName();
    QApplication::setStyle(new ProgramStyle(base));
    if (usesSystemColours())
        return;
    // The desktop's theme may also give some classes of widget colours of
    // their own (a dark menu, a dark tooltip); each of those gets the light
    // ones. A class left alone costs nothing as each widget is made.
    const QPalette light = lightPalette(base);
    const QPalette desktop = QApplication::palette();
    QList<const char*> ownColours;
    for (const char* kind :
         {"QAbstractButton", "QToolButton", "QCheckBox", "QRadioButton", "QHeaderView",
          "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
          "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit", "QComboBox"}) {
        if (QApplication::palette(kind) != desktop)
            ownColours.append(kind);
    }
    QApplication::setPalette(light);
    for (const char* kind : ownColours)
        QApplication::setPalette(light, kind);
    QToolTip::setPalette(tooltipPalette(light));
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor inkOn(const QColor& background, const QColor& wanted)
{
    constexpr double kReadable = 4.5;
    for (const QColor& ink : {wanted, QColor(Qt::black), QColor(Qt::white)}) {
        if (contrastRatio(ink, background) >= kReadable)
            return ink;
    }
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

} // namespace pelquin::ui
