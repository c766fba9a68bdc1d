// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What VER_F shows and where: texts code point for code point, the twips
// layout, the window's kind, and that no text is cut at this scale.
#include "fake_services.h"
#include "named_child.h"
#include "pelquin_identity.h"
#include "version_form.h"
#include "window_helpers.h"

#include "twips.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>

#include <gtest/gtest.h>

namespace pelquin::test {
namespace {

using ui::VersionForm;

// Shows a new VersionForm on a fake machine for each test and compares the live window with tables
// of expected values. The tests fetch controls by object name through control(), then read their
// text, geometry, palette, flags or drawn pixels. Expected positions go through ui::twipsRect with
// the form itself, so both sides of a comparison are in the same pixels. The two tests for cut
// text compare the room a control has with the size its text needs, which laidOutSize works out
// for labels and font metrics for the rest.
class VersionFormLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Made with new and without a parent because the window has WA_DeleteOnClose: closing it
        // deletes it, which a member or stack object would not survive.
        m_form = new VersionForm(m_system);
        m_form->show();
        // A failure here is fatal, so the test body is not run, but TearDown still is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
    }
    // Closes the form and runs its queued deletion while m_machine and m_system still exist, since
    // the fixture's members are destroyed only after TearDown.
    void TearDown() override { closeEveryWindow(); }

    // The window's control of that name; a missing one fails the test.
    template <class Widget = QWidget> Widget* control(const char* name) const
    {
        return namedChild<Widget>(m_form.data(), QLatin1String(name));
    }

    // Must stay declared before m_system, which is built from its services and has to be destroyed
    // first.
    platform::testing::FakeMachine m_machine;
    platform::RegistrySystemInformation m_system{m_machine.services()};
    // Becomes null by itself once the closed form is deleted.
    QPointer<VersionForm> m_form;
};

struct TextCase
{
    const char* control;
    const char16_t* text;
};

TEST_F(VersionFormLayout, ShowsItsTextsCodePointForCodePoint)
{
    const QString title = QString::fromUtf8(identity::kTitle);
    // QString compares code units without normalising, so the half-width pair U+FF8A U+FF9E does
    // not match the single full-width U+30D0, although both read the same.
    EXPECT_EQ(m_form->windowTitle(),
              title + text16(u"\u306E\uFF8A\uFF9E\uFF70\uFF7C\uFF9E\uFF6E\uFF9D\u60C5\u5831"));
    EXPECT_EQ(control<QLabel>("lblTitle")->text(), title);
    // The version's three numbers, as the build's identity writes them.
    EXPECT_EQ(control<QLabel>("lblVersion")->text(),
              text16(u"\uFF8A\uFF9E\uFF70\uFF7C\uFF9E\uFF6E\uFF9D ") +
                  QString::fromUtf8(identity::kVersion));
    EXPECT_EQ(control<QLabel>("lblDescription")->text(),
              text16(u"\u30B5\u30DD\u30FC\u30C8\u30DA\u30FC\u30B8\uFF35\uFF32\uFF2C"));

    // text() returns the mnemonic marker too, so the ampersand in "(&S)" belongs to the expected
    // value.
    const TextCase buttons[] = {
        {"cmdOK", u"OK"},
        {"cmdSysInfo", u"\uFF7C\uFF7D\uFF83\uFF91\u60C5\u5831(&S)..."},
    };
    for (const TextCase& c : buttons) {
        QPushButton* button = control<QPushButton>(c.control);
        EXPECT_EQ(button->text(), text16(c.text)) << c.control;
    }
}

TEST_F(VersionFormLayout, OffersASupportAddressAndAFourPointNotice)
{
    QLineEdit* address = control<QLineEdit>("Text1");
    EXPECT_TRUE(address->text().startsWith(QLatin1String("https://")))
        << address->text().toStdString();
    // No blanks at either end, which a user would copy along with the address.
    EXPECT_EQ(address->text().trimmed(), address->text());

    QLabel* notice = control<QLabel>("lblDisclaimer");
    // split keeps empty parts, so a blank line or a newline at the end would give a fifth
    // paragraph and fail the count.
    const QStringList paragraphs = notice->text().split(QLatin1Char('\n'));
    ASSERT_EQ(paragraphs.size(), 4) << notice->text().toStdString();
    for (const QString& paragraph : paragraphs) {
        EXPECT_TRUE(paragraph.startsWith(QChar(0x30FB))) << paragraph.toStdString();
        // The size includes the leading dot, so at least ten more characters must follow it.
        EXPECT_GT(paragraph.size(), 10) << paragraph.toStdString();
    }
}

struct RectCase
{
    const char* control;
    // In twips, 1440 to the inch, measured from the form's client area: 240 is 16 pixels at 96
    // dpi.
    int left, top, width, height;
};

TEST_F(VersionFormLayout, PlacesEveryControlAtItsTwipsRectangle)
{
    // Rectangles may overlap: lblDescription ends at 1125 + 450 = 1575, below the top of Text1 at
    // 1440.
    const RectCase cases[] = {
        {"picIcon", 240, 240, 540, 540},          {"lblTitle", 1050, 240, 3885, 480},
        {"lblVersion", 1050, 780, 3885, 225},     {"lblDescription", 1050, 1125, 3885, 450},
        {"Text1", 1080, 1440, 3375, 375},         {"cmdOK", 4800, 1440, 1380, 345},
        {"lblDisclaimer", 120, 2160, 6015, 1545}, {"cmdSysInfo", 4800, 3600, 1380, 345},
    };
    for (const RectCase& c : cases) {
        QWidget* widget = control(c.control);
        EXPECT_EQ(widget->geometry(), ui::twipsRect(m_form, c.left, c.top, c.width, c.height))
            << c.control;
        // geometry() is relative to the parent, so the rectangle above only means a place on the
        // form if the form is the direct parent.
        EXPECT_EQ(widget->parentWidget(), m_form.data()) << c.control;
    }
}

TEST_F(VersionFormLayout, PlacesTheClientAreaAtItsScreenPosition)
{
    const QRect client = ui::twipsRect(m_form, 2340, 1935, 6225, 4035);
    EXPECT_EQ(m_form->size(), client.size());
    // geometry() leaves out the window frame, whereas pos() would include it.
    EXPECT_EQ(m_form->geometry().topLeft(), client.topLeft());
    EXPECT_EQ(m_form->mapToGlobal(QPoint(0, 0)), client.topLeft());
}

TEST_F(VersionFormLayout, DrawsTheSeparatorGreyOverWhite)
{
    QWidget* white = control("Line1_0");
    QWidget* grey = control("Line1_1");
    // Only the left, top and width are used; the strokes' heights are fixed in pixels below,
    // whatever the scale.
    const QRect stretch = ui::twipsRect(m_form, 0, 2040, 6120, 0);
    // White covers the rows top and top + 1, and grey covers top alone, which leaves one grey row
    // above one white row.
    EXPECT_EQ(white->geometry(), QRect(stretch.left(), stretch.top(), stretch.width(), 2));
    EXPECT_EQ(grey->geometry(), QRect(stretch.left(), stretch.top(), stretch.width(), 1));
    EXPECT_EQ(white->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grey->focusPolicy(), Qt::NoFocus);

    // Line1_1 comes first in the control order.
    int greyPlace = -1;
    int whitePlace = -1;
    int place = 0;
    // The focus chain is a ring that also holds widgets with NoFocus, so the walk ends when it
    // comes back to the form.
    for (QWidget* w = m_form->nextInFocusChain(); w != m_form; w = w->nextInFocusChain(), ++place) {
        if (w == grey)
            greyPlace = place;
        if (w == white)
            whitePlace = place;
    }
    ASSERT_GE(greyPlace, 0);
    // Also fails when the white line was not found, as its place is then still -1.
    EXPECT_LT(greyPlace, whitePlace);

    // Read the drawn window: the grey stroke must not be hidden under the white one.
    const QImage image = m_form->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Turns logical coordinates into the image's device pixels, rounding down: at a ratio of 1.5,
    // row 3 is read from device row 4.
    const auto at = [&](int x, int y) {
        return image.pixelColor(QPoint(int(x * ratio), int(y * ratio))).rgb();
    };
    const int y = stretch.top();
    for (int x : {1, stretch.width() / 2, stretch.width() - 2}) {
        EXPECT_EQ(at(x, y), QColor(128, 128, 128).rgb()) << "x " << x;
        EXPECT_EQ(at(x, y + 1), QColor(255, 255, 255).rgb()) << "x " << x;
        // The rows just outside must differ, or a stroke thicker than one pixel would pass.
        EXPECT_NE(at(x, y + 2), QColor(255, 255, 255).rgb()) << "x " << x;
        EXPECT_NE(at(x, y - 1), QColor(128, 128, 128).rgb()) << "x " << x;
    }
    // right() is the last covered column: for a width of 408 it is 407, and column 409 is read.
    EXPECT_NE(at(stretch.right() + 2, y), QColor(128, 128, 128).rgb());
}

TEST_F(VersionFormLayout, ShowsTheProgramIcon)
{
    QLabel* icon = control<QLabel>("picIcon");
    const QPixmap picture = icon->pixmap();
    ASSERT_FALSE(picture.isNull());
    // The size in logical pixels, comparable with the label's, even if the pixmap was made for a
    // high-density screen.
    const QSizeF shown = picture.deviceIndependentSize();
    EXPECT_LE(shown.width(), icon->width());
    EXPECT_LE(shown.height(), icon->height());
    EXPECT_GE(shown.width(), icon->width() - 4);

    // Something is drawn, and not a single flat colour.
    const QImage image = picture.toImage();
    // QRgb includes alpha, so a transparent background with one flat colour makes two entries and
    // fails the minimum of three.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 3);
}

TEST_F(VersionFormLayout, IsAFixedOwnerlessModelessWindow)
{
    const Qt::WindowFlags flags = m_form->windowFlags();
    // Neither a dialog nor a tool window to Qt: on X11 Qt makes both
    // transient for the program, and a tool window has a slim caption on
    // Windows.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    // With this hint Qt takes the title bar's parts from the flags given instead of adding its
    // defaults, so the button hints below count one by one.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(m_form->parentWidget(), nullptr);
    // The native window exists only once the widget has been created on screen, and the next check
    // dereferences it.
    ASSERT_NE(m_form->windowHandle(), nullptr);
    EXPECT_EQ(m_form->windowHandle()->transientParent(), nullptr);
    // An open VER_F counts as a window that keeps the program running after the others are closed.
    EXPECT_TRUE(m_form->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(m_form->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(m_form->isModal());
    EXPECT_EQ(m_form->windowModality(), Qt::NonModal);
    // Equal minimum and maximum sizes stop resizing on platforms that ignore the Windows-only hint
    // above.
    EXPECT_EQ(m_form->minimumSize(), m_form->size());
    EXPECT_EQ(m_form->maximumSize(), m_form->size());
}

TEST_F(VersionFormLayout, WritesTitleDescriptionAndNoticeInBlack)
{
    for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        QLabel* label = control<QLabel>(name);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
    }
}

TEST_F(VersionFormLayout, SetsTheNoticeInTheProportionalGothic)
{
    QLabel* notice = control<QLabel>("lblDisclaimer");
    const QFont font = notice->font();
    // The face drawn is the Windows one or one of its listed stand-ins.
    const QStringList proportional{text16(u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"),
                                   QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                   QStringLiteral("Noto Sans CJK JP")};
    // QFont holds only the family asked for; QFontInfo tells which one the system matched.
    EXPECT_TRUE(proportional.contains(QFontInfo(font).family()))
        << QFontInfo(font).family().toStdString();
    EXPECT_LE(font.pointSizeF(), 8.25);
    // The range is 6.6 to 8.25 points. A font sized in pixels reports -1 and fails here.
    EXPECT_GE(font.pointSizeF(), 8.25 * 0.8);
}

// Lays the text out the way a label draws it and returns the room it takes.
QSizeF laidOutSize(const QString& text, const QFont& font, qreal width, bool wrap)
{
    QSizeF size;
    // A QTextLayout handles a single paragraph, so the text is split at its newlines first.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Unwrapped text gets a width it will not reach, so each paragraph stays on one line.
            // Too much text then shows as excess width, while wrapped text shows it as extra lines
            // and height.
            line.setLineWidth(wrap ? width : 100000.0);
            size.setWidth(qMax(size.width(), line.naturalTextWidth()));
            size.setHeight(size.height() + line.height());
        }
        layout.endLayout();
    }
    return size;
}

TEST_F(VersionFormLayout, CutsNoLabelText)
{
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
        QLabel* label = control<QLabel>(name);
        // The label's area without its frame and margins.
        const QRect room = label->contentsRect();
        const QSizeF needed =
            laidOutSize(label->text(), label->font(), room.width(), label->wordWrap());
        EXPECT_LE(needed.width(), room.width()) << name;
        EXPECT_LE(needed.height(), room.height()) << name;
    }
}

TEST_F(VersionFormLayout, CutsNoButtonOrBoxText)
{
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        QPushButton* button = control<QPushButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom copies the widget's general state, such as its rectangle and font metrics, but
        // not the text.
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // With TextShowMnemonic the marker is not measured: "(&S)" takes the room of "(S)".
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        EXPECT_LE(needed.width(), room.width()) << name;
        EXPECT_LE(needed.height(), room.height()) << name;
    }

    QLineEdit* address = control<QLineEdit>("Text1");
    QStyleOptionFrame option;
    option.initFrom(address);
    // initFrom does not set the frame width either, and the style needs it to take the frame off
    // the contents rectangle.
    option.lineWidth =
        address->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, address);
    const QRect room =
        address->style()->subElementRect(QStyle::SE_LineEditContents, &option, address);
    // Keeps four pixels of the room free: a text 200 pixels wide needs 204.
    EXPECT_LE(address->fontMetrics().horizontalAdvance(address->text()), room.width() - 4);
}

} // namespace
} // namespace pelquin::test
