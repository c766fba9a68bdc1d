// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows look the same on every desktop: the stated geometry in the
// program's style over its base style, and every text readable on what the
// window really draws behind it, measured on the window's own pixels. The
// suite runs once per desktop setting (a dark theme, another default style,
// high contrast); the environment names what that desktop would have given
// had the program not set its own look, and the suite first checks that the
// desktop really gave it, so that a missing theme plugin cannot pass
// unnoticed.
#include "look.h"
#include "main_form_fixture.h"
#include "part_picture.h"
#include "program_style.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QOperatingSystemVersion>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {

// What the desktop gave before the program set its look; set by main().
extern QString g_desktopStyle;
extern QPalette g_desktopPalette;

namespace {

QString environment(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// A text on its background as the screen shows it: the background is the
// box's most common colour, the text the pixel farthest from it in luminance.
struct Reading
{
    QColor background;
    QColor text;
    double ratio = 1.0;
};

Reading read(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.background = QColor::fromRgb(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor::fromRgb(it.key()), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = QColor::fromRgb(it.key());
        }
    }
    return reading;
}

std::string describe(const QString& name, const Reading& reading)
{
    return name.toStdString() + ": " + reading.text.name().toStdString() + " on " +
           reading.background.name().toStdString() + ", " + std::to_string(reading.ratio) + ":1";
}

// The part of a window's picture that `area` of `widget` covers.
QImage cut(const QImage& shot, QWidget* window, QWidget* widget, QRect area)
{
    const QRect onWindow(widget->mapTo(window, area.topLeft()), area.size());
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels(qRound(onWindow.x() * ratio), qRound(onWindow.y() * ratio),
                       qRound(onWindow.width() * ratio), qRound(onWindow.height() * ratio));
    return shot.copy(pixels);
}

// Every box of a window that shows a text, with the area its text lies in.
struct TextBox
{
    QString name;
    QWidget* widget;
    QRect area;
};

std::vector<TextBox> textBoxes(QWidget* window)
{
    std::vector<TextBox> boxes;
    const auto name = [](QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    // A label's text only: a label's box may reach under a neighbour.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        boxes.push_back({name(label), label, text & label->contentsRect()});
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        boxes.push_back({name(frame) + u" caption"_s, frame, caption});
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (list->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
        // The swatch is not text: only the item's words are read.
        if (!list->itemIcon(list->currentIndex()).isNull())
            field.setLeft(field.left() + list->iconSize().width() + 4);
        boxes.push_back({name(list), list, field});
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && !box->text().isEmpty())
            boxes.push_back({name(box), box, box->rect().adjusted(3, 3, -3, -3)});
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
        boxes.push_back({name(button), button, button->rect().adjusted(3, 3, -3, -3)});
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* item : bar->actions())
            boxes.push_back({item->objectName(), bar, bar->actionGeometry(item)});
    }
    return boxes;
}

void expectReadable(QWidget* window)
{
    const QImage shot = window->grab().toImage();
    const std::vector<TextBox> boxes = textBoxes(window);
    ASSERT_FALSE(boxes.empty());
    for (const TextBox& box : boxes) {
        const Reading reading = read(cut(shot, window, box.widget, box.area));
        EXPECT_GE(reading.ratio, 4.5) << describe(box.name, reading);
    }
}

class LookTest : public MainFormTest
{
protected:
    void pick(Control control, int index)
    {
        list(control)->setCurrentIndex(index);
        emit list(control)->activated(index);
    }
    void press(Control button) { named<QPushButton>(button)->click(); }

    // An answer and a tolerance in every panel, so that every box has text.
    void fill()
    {
        form->finishLoading();
        pick(Control::AR_OM_0, 4);
        pick(Control::AR_OM_1, 7);
        pick(Control::AR_OM_2, 2);
        press(Control::AR_SUM);
        pick(Control::AR_RANK2, 6);
        pick(Control::AR5_OM_0, 1);
        pick(Control::AR5_OM_1, 0);
        pick(Control::AR5_OM_2, 0);
        pick(Control::AR5_OM_3, 2);
        press(Control::AR5_SUM);
        pick(Control::AR5_RANK2, 3);
        pick(Control::CR_OM_0, 4);
        pick(Control::CR_OM_1, 10);
        pick(Control::CR_OM_2, 7);
        press(Control::CR_SUM);
        pick(Control::CR4_OM_0, 10);
        pick(Control::CR4_OM_1, 0);
        pick(Control::CR4_OM_2, 0);
        pick(Control::CR4_OM_3, 1);
        press(Control::CR4_SUM);
    }

    QWidget* versionWindow()
    {
        form->findChild<QAction*>(u"VER_CHK"_s)->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"VER_F" && w->isVisible())
                return w;
        ADD_FAILURE() << "no version window";
        return nullptr;
    }

    // The hint of the 5-band answer, open as the mouse opens it.
    QWidget* openHint()
    {
        QLineEdit* box = answer(Control::ANS_AR5);
        const QPoint inside = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &help);
        QWidget* tip = nullptr;
        for (int tries = 0; tries < 100 && !tip; ++tries) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    tip = w;
            if (!tip)
                QTest::qWait(20);
        }
        return tip;
    }
};

// The desktop of this run gave what it names: otherwise the run proves nothing.
TEST(DesktopOfThisRun, GaveWhatItNames)
{
    const QString style = environment("PELQUIN_DESKTOP_STYLE");
    if (!style.isEmpty()) {
        EXPECT_EQ(g_desktopStyle.toLower(), style.toLower());
    }
    const QString colours = environment("PELQUIN_DESKTOP_COLOURS");
    const QColor face = g_desktopPalette.color(QPalette::Window);
    const QColor text = g_desktopPalette.color(QPalette::WindowText);
    if (colours == u"dark") {
        EXPECT_LT(face.lightness(), text.lightness()) << face.name().toStdString();
    } else if (colours == u"light") {
        EXPECT_GT(face.lightness(), text.lightness()) << face.name().toStdString();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (environment("PELQUIN_DESKTOP_COLOUR_SCHEME") == u"dark") {
        EXPECT_EQ(QGuiApplication::styleHints()->colorScheme(), Qt::ColorScheme::Dark);
    }
#endif
    // Windows 11 tells itself from Windows 10 by its build number, from 22000.
    const QString windows = environment("PELQUIN_DESKTOP_WINDOWS");
    if (!windows.isEmpty()) {
        const int build = QOperatingSystemVersion::current().microVersion();
        EXPECT_EQ(build >= 22000 ? u"11"_s : u"10"_s, windows) << build;
        EXPECT_EQ(QOperatingSystemVersion::current().majorVersion(), 10);
    }
    EXPECT_EQ(usesSystemColours(), environment("PELQUIN_DESKTOP_HIGH_CONTRAST") == u"1");
}

TEST_F(LookTest, WindowKeepsItsStatedSizeInTheStatedBaseStyle)
{
    const auto* style = qobject_cast<const ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << QApplication::style()->name().toStdString();
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral(PELQUIN_BASE_STYLE));
    showActive();
    // The stated client area below a menu bar one line of the window's font
    // high: 651 × 453 at 96 dpi.
    if (form->logicalDpiX() == 96 && form->logicalDpiY() == 96) {
        EXPECT_EQ(form->size(), QSize(651, 453));
        EXPECT_EQ(form->menuBar()->height(), 18);
    }
    // The frames' captions start at their left, as drawn in the base style
    // (some desktop styles centre them).
    for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        EXPECT_LT(caption.left(), frame->width() / 10) << frame->objectName().toStdString();
    }
}

TEST_F(LookTest, EveryTextOfTheMainWindowStandsOut)
{
    fill();
    showActive();
    expectReadable(form.get());
}

TEST_F(LookTest, EveryTextOfTheVersionWindowStandsOut)
{
    showActive();
    QWidget* window = versionWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    expectReadable(window);
    window->close();
}

// The answer boxes stand out from the window's face by their colour, not by
// their frame alone; under high contrast the system decides.
TEST_F(LookTest, AnswerBoxesStandOutFromTheFace)
{
    if (usesSystemColours())
        GTEST_SKIP() << "the system's high-contrast colours";
    fill();
    showActive();
    const QImage shot = form->grab().toImage();
    const Reading face =
        read(cut(shot, form.get(), form->centralWidget(), form->centralWidget()->rect()));
    for (const Control box : {Control::ANS_AR, Control::ANS_AR_RK, Control::ANS_AR5,
                              Control::ANS_AR5_RK, Control::ANS_CR, Control::ANS_CR4}) {
        QLineEdit* edit = answer(box);
        const Reading inside =
            read(cut(shot, form.get(), edit, edit->rect().adjusted(3, 3, -3, -3)));
        EXPECT_GE(contrastRatio(inside.background, face.background), 1.1)
            << controlName(box) << ": " << inside.background.name().toStdString() << " on "
            << face.background.name().toStdString();
    }
}

// An open list's items are readable, and every swatch's outline shows on the
// list, so that black and white swatches show on any list background.
TEST_F(LookTest, OpenListShowsItsItemsAndSwatches)
{
    showActive();
    form->finishLoading();
    QComboBox* digits = list(Control::AR_OM_0);
    digits->setCurrentIndex(0);
    digits->showPopup();
    QAbstractItemView* view = digits->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QImage shot = view->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (int row = 0; row < digits->count(); ++row) {
        const QModelIndex index = digits->model()->index(row, 0);
        const QRect item = view->visualRect(index) & view->viewport()->rect();
        if (item.isEmpty())
            continue;
        const int iconSide =
            digits->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, digits);
        const int iconWidth = iconSide;
        const QRect words = item.adjusted(iconWidth + 8, 0, 0, 0);
        const Reading reading =
            read(shot.copy(QRect(qRound(words.x() * ratio), qRound(words.y() * ratio),
                                 qRound(words.width() * ratio), qRound(words.height() * ratio))));
        // The chosen item is in the selection's colours; under high contrast
        // those are the system's.
        if (row != digits->currentIndex() || !usesSystemColours()) {
            EXPECT_GE(reading.ratio, 4.5) << describe(digits->itemText(row), reading);
        }
        // The swatch shows by its outline or by its colour, whichever stands
        // out more on the list behind it.
        const QIcon swatch = digits->itemIcon(row);
        ASSERT_FALSE(swatch.isNull());
        const QImage picture = swatch.pixmap(QSize(iconSide, iconSide), ratio).toImage();
        ASSERT_FALSE(picture.isNull());
        const QColor outline = picture.pixelColor(0, picture.height() / 2);
        const QColor fill = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        const QColor behind = reading.background;
        EXPECT_GE(std::max(contrastRatio(outline, behind), contrastRatio(fill, behind)), 3.0)
            << digits->itemText(row).toStdString() << ": " << outline.name().toStdString()
            << " round " << fill.name().toStdString() << " on " << behind.name().toStdString();
    }
    digits->hidePopup();
}

// The hint's lines and the labels beneath the drawn bands stand out on the
// face the tooltip is really drawn on.
TEST_F(LookTest, HintTextsStandOut)
{
    fill();
    showActive();
    QWidget* tip = openHint();
    ASSERT_NE(tip, nullptr);
    const QImage shot = tip->grab().toImage();
    const Reading whole = read(shot);
    // The lines below the picture.
    const BandedPart part{.body = BandedPart::Body::MetalFilm,
                          .bands = {"茶", "黒", "黒", "赤"},
                          .tolerance = "茶",
                          .digits = {"1", "0", "0", "2"},
                          .toleranceText = "±1％"};
    const QImage picture = drawPart(part, 1.0);
    ASSERT_FALSE(picture.isNull());
    const int linesTop = qRound((picture.height() + 8) * shot.devicePixelRatio());
    const Reading lines = read(shot.copy(0, linesTop, shot.width(), shot.height() - linesTop));
    EXPECT_GE(lines.ratio, 4.5) << describe(u"hint lines"_s, lines);
    // The labels' row lies below the body, which ends 30 pixels down.
    double best = 1.0;
    QColor ink;
    for (int y = 33; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() < 255)
                continue;
            const double ratio = contrastRatio(pixel, whole.background);
            if (ratio > best) {
                best = ratio;
                ink = pixel;
            }
        }
    }
    EXPECT_GE(best, 4.5) << "band labels: " << ink.name().toStdString() << " on "
                         << whole.background.name().toStdString();
    tip->close();
}

// Under high contrast nothing is forced black: the version window's labels
// keep the system's text colour.
TEST_F(LookTest, StatedBlackTextFollowsTheSystemUnderHighContrast)
{
    showActive();
    QWidget* window = versionWindow();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        auto* label = window->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        const QColor text = label->palette().color(QPalette::WindowText);
        if (usesSystemColours()) {
            EXPECT_EQ(text, QApplication::palette(label).color(QPalette::WindowText)) << name;
        } else {
            EXPECT_EQ(text, QColor(Qt::black)) << name;
        }
    }
    window->close();
}

} // namespace
} // namespace pelquin::ui::test
