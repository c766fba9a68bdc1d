// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where every control sits, which font it draws with, that no text is cut
// off, and what a screen reader learns about each control.
#include "main_form_fixture.h"

#include "colour_tables.h"
#include "number_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

// One row of the table the tests below walk. A control without a row is not checked for its place,
// its font or cut-off text. A row named by a Control also carries it in name.control, which
// NoTextIsCutOff needs to find the answers of an edit box.
struct Placement
{
    WidgetName name;
    int left, top, width, height; // twips, relative to the client area or the frame
    const char* frame;            // nullptr for the frames themselves
};

// Frames relative to the client area, everything else relative to its frame.
constexpr Placement kPlacements[] = {
    {"Frame3", 120, 120, 9615, 1695, nullptr},
    {"Frame4", 120, 1920, 9615, 1935, nullptr},
    {"Frame1", 120, 3960, 9615, 1215, nullptr},
    {"Frame2", 120, 5280, 9615, 1215, nullptr},
    // 4-band panel
    {"Label7", 120, 480, 3375, 255, "Frame3"},
    {Control::AR_OM_0, 120, 720, 1095, 345, "Frame3"},
    {Control::AR_OM_1, 1320, 720, 1095, 345, "Frame3"},
    {Control::AR_OM_2, 2520, 720, 1095, 345, "Frame3"},
    {"Label8", 3840, 480, 1095, 255, "Frame3"},
    {Control::AR_RANK2, 3840, 720, 1335, 345, "Frame3"},
    {"Label1", 720, 1320, 3015, 255, "Frame3"},
    {Control::AR_RANK1, 3840, 1200, 1335, 345, "Frame3"},
    {Control::AR_SUM, 5280, 720, 1335, 375, "Frame3"},
    {Control::AC_SUM, 5280, 1200, 1335, 375, "Frame3"},
    {"Label2", 6720, 960, 2655, 255, "Frame3"},
    {Control::ANS_AR, 6720, 1200, 1335, 375, "Frame3"},
    {Control::ANS_AR_RK, 8400, 1200, 1095, 375, "Frame3"},
    // 5-band panel
    {"Label11", 120, 480, 975, 255, "Frame4"},
    {"Label18", 1320, 480, 975, 255, "Frame4"},
    {"Label19", 2520, 480, 855, 255, "Frame4"},
    {"Label12", 3840, 480, 855, 255, "Frame4"},
    {"Label20", 5160, 480, 855, 255, "Frame4"},
    {Control::AR5_OM_0, 120, 720, 1095, 345, "Frame4"},
    {Control::AR5_OM_1, 1320, 720, 1095, 345, "Frame4"},
    {Control::AR5_OM_2, 2520, 720, 1095, 345, "Frame4"},
    {Control::AR5_OM_3, 3840, 720, 1095, 345, "Frame4"},
    {Control::AR5_RANK2, 5160, 720, 1095, 345, "Frame4"},
    {Control::AR5_SUM, 6720, 600, 1575, 375, "Frame4"},
    {"Label10", 6720, 1200, 1455, 255, "Frame4"},
    {"Label9", 8400, 1200, 1095, 255, "Frame4"},
    {Control::ANS_AR5, 6720, 1440, 1455, 375, "Frame4"},
    {Control::ANS_AR5_RK, 8280, 1440, 1215, 375, "Frame4"},
    // 3-character chip panel
    {"Label3", 120, 360, 855, 255, "Frame1"},
    {"Label13", 1320, 360, 855, 255, "Frame1"},
    {"Label14", 2520, 360, 855, 255, "Frame1"},
    {Control::CR_OM_0, 120, 600, 1095, 345, "Frame1"},
    {Control::CR_OM_1, 1320, 600, 1095, 345, "Frame1"},
    {Control::CR_OM_2, 2520, 600, 1095, 345, "Frame1"},
    {Control::CR_SUM, 5640, 720, 975, 375, "Frame1"},
    {Control::ANS_CR, 6720, 720, 1455, 375, "Frame1"},
    // 4-character chip panel
    {"Label15", 120, 480, 855, 255, "Frame2"},
    {"Label16", 1320, 480, 855, 255, "Frame2"},
    {"Label17", 2520, 480, 855, 255, "Frame2"},
    {"Label5", 3720, 480, 735, 255, "Frame2"},
    {Control::CR4_OM_0, 120, 720, 1095, 345, "Frame2"},
    {Control::CR4_OM_1, 1320, 720, 1095, 345, "Frame2"},
    {Control::CR4_OM_2, 2520, 720, 1095, 345, "Frame2"},
    {Control::CR4_OM_3, 3720, 720, 1095, 345, "Frame2"},
    {Control::CR4_SUM, 5640, 720, 975, 375, "Frame2"},
    {Control::ANS_CR4, 6720, 720, 1455, 375, "Frame2"},
};

// Walks the table after the window is shown, then enlarges the window and looks again: the
// controls have fixed places, while the window itself may change size.
TEST_F(MainFormTest, EveryControlSitsWhereItsTwipsSay)
{
    showActive();
    const int dpi = form->logicalDpiX();
    // There are 1440 twips to an inch. Multiplying before the integer division keeps the
    // precision, and the rest is dropped: at 96 dpi 120 twips are 8 px and 9615 are 641 px; at 120
    // dpi 255 twips are 21.25 and so 21 px.
    const auto px = [dpi](int twips) { return twips * dpi / 1440; };
    // The client area ends 30 twips past the frames: 120 + 9615 + 30 = 9765 across and 5280 + 1215
    // + 30 = 6525 down. At 96 dpi that is 651 x 435 px.
    EXPECT_EQ(form->centralWidget()->size(), QSize(px(9765), px(6525)));
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(std::string(p.name.text));
        QWidget* control = named(p.name);
        // geometry() is relative to the parent widget, so the parent has to be right before the
        // rectangle means anything. The frames themselves sit on the central widget.
        QWidget* expectedParent = p.frame ? named(p.frame) : form->centralWidget();
        EXPECT_EQ(control->parentWidget(), expectedParent);
        EXPECT_EQ(control->geometry(), QRect(px(p.left), px(p.top), px(p.width), px(p.height)));
        EXPECT_TRUE(control->isVisible());
    }
    // The layout stays put when the user resizes the window.
    const QRect before = named(Control::ANS_CR4)->geometry();
    form->resize(form->width() + 200, form->height() + 100);
    // Lets pending layout and resize events run, so that a control that did move would have moved
    // by the time it is measured.
    QApplication::processEvents();
    EXPECT_EQ(named(Control::ANS_CR4)->geometry(), before);
    EXPECT_EQ(named("Frame2")->geometry(), QRect(px(120), px(5280), px(9615), px(1215)));
    // A window of fixed size has its minimum, maximum and current width all equal. These two
    // checks together rule that out.
    EXPECT_LT(form->minimumWidth(), form->width());
    EXPECT_NE(form->maximumWidth(), form->width());
}

// The places the keyboard scripts click at: each control's frame and its place
// in the frame, added up.
TEST(MainFormPlaces, ControlTwipsAddTheFramesPlaceToTheControls)
{
    // Searches the table by name and returns a pointer into it, which stays valid as the table is
    // static. An unknown name gives nullptr, which the callers stop on.
    const auto placementOf = [](std::string_view name) -> const Placement* {
        for (const Placement& p : kPlacements)
            if (p.name.text == name)
                return &p;
        return nullptr;
    };
    for (const ControlRow& row : kControlRows) {
        SCOPED_TRACE(std::string(row.name));
        const Placement* control = placementOf(row.name);
        ASSERT_NE(control, nullptr);
        // The frame's name becomes a string_view, which must not be built from nullptr. A row of
        // kControlRows therefore has to name a control inside a frame, not a frame.
        const Placement* frame = placementOf(control->frame);
        ASSERT_NE(frame, nullptr);
        // For AR_SUM the frame is at 120, 120 and the control at 5280, 720 in it, so the expected
        // rectangle starts at 5400, 840 and keeps the control's own 1335 x 375.
        EXPECT_EQ(MainForm::controlTwips(row.control),
                  QRect(frame->left + control->left, frame->top + control->top, control->width,
                        control->height));
    }
}

// Styles give the menu bar different heights (the Windows styles leave a line
// free below it); the client area keeps its stated size in every one.
TEST(MainFormStyles, ClientAreaKeepsItsSizeInEveryStyle)
{
    // The style belongs to the whole application, not to one window. Its name is kept here and set
    // again after the loop, so that later tests in this process run with the style they would have
    // had.
    const QString original = QApplication::style()->name();
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& style : styles) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        // Built anew after each change of style, so the form takes its measurements under that
        // style from the start.
        MainForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const int dpi = form.logicalDpiX();
        EXPECT_EQ(form.centralWidget()->size(), QSize(9765 * dpi / 1440, 6525 * dpi / 1440));
    }
    QApplication::setStyle(original);
}

TEST_F(MainFormTest, WindowIconComesInEveryDrawnSize)
{
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // Not a blank picture: the 32 px drawing has opaque pixels.
    const QImage image = form->windowIcon().pixmap(QSize(32, 32)).toImage();
    ASSERT_FALSE(image.isNull());
    // Counts pixels with an alpha above 0, so half-transparent edge pixels count too. A fully
    // transparent picture gives 0.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    EXPECT_GT(opaque, 0);
}

TEST_F(MainFormTest, FramesCarryTheirCaptions)
{
    EXPECT_EQ(named<QGroupBox>("Frame3")->title(),
              u"アキシャル抵抗・コンデンサ　カラーコード　４色版"_s);
    EXPECT_EQ(named<QGroupBox>("Frame4")->title(), u"アキシャル抵抗　カラーコード　５色版"_s);
    EXPECT_EQ(named<QGroupBox>("Frame1")->title(), u"チップ抵抗 ３桁表示"_s);
    EXPECT_EQ(named<QGroupBox>("Frame2")->title(), u"チップ抵抗 ４桁表示"_s);
    EXPECT_EQ(named<QLabel>("Label7")->text(), u"第１色　　　第２色　　 第３色"_s);
    EXPECT_EQ(named<QLabel>("Label2")->text(), u"抵抗値/静電容量　 　ランク/誤差"_s);
    EXPECT_EQ(named<QLabel>("Label1")->text(), u"ランク２色表示はこちらを選択→"_s);
    // alignment() holds horizontal and vertical flags together, so the one bit is tested and the
    // vertical alignment is left open.
    EXPECT_TRUE(named<QLabel>("Label1")->alignment() & Qt::AlignRight);
    EXPECT_EQ(named<QPushButton>(Control::AC_SUM)->text(), u"コンデンサ計算"_s);
    EXPECT_EQ(named<QPushButton>(Control::CR4_SUM)->text(), u"計算"_s);
}

// --- fonts ---------------------------------------------------------------------

enum class Face
{
    // Expected from the proportional families at 11.25 points; the group boxes, lists and edit
    // boxes use it.
    PGothic,
    // Expected from the fixed-width families at 9.75 points.
    Gothic,
    // The form's own font, at whatever size the form has.
    Window,
};

// Tells which face a control is meant to have, from its type and, for labels, its object name.
// Buttons and four named labels use the window's font, the other labels the fixed-width face;
// whatever is neither button nor label falls through to PGothic.
Face statedFace(const QWidget* control)
{
    const QString name = control->objectName();
    if (qobject_cast<const QPushButton*>(control))
        return Face::Window;
    if (qobject_cast<const QLabel*>(control)) {
        for (const char* own : {"Label1", "Label2", "Label9", "Label10"}) {
            if (name == QLatin1String(own))
                return Face::Window;
        }
        return Face::Gothic;
    }
    return Face::PGothic;
}

// Compares what is asked for with what is drawn: the family comes from QFontInfo, which reports
// the font Qt really found, while size and weight come from the font set on the control.
TEST_F(MainFormTest, ControlsDrawWithTheirStatedFaceAndSizeOrAtMostAFifthSmaller)
{
    const QStringList proportional{u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s,
                                   u"Noto Sans CJK JP"_s};
    const QStringList fixed{u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s,
                            u"Noto Sans Mono CJK JP"_s};
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(std::string(p.name.text));
        const QWidget* control = named(p.name);
        const QFontInfo info(control->font());
        // The defaults are those of PGothic, which is why its case below changes nothing.
        qreal stated = 11.25;
        const QStringList* families = &proportional;
        switch (control->objectName().startsWith(u"Frame"_s) ? Face::PGothic
                                                             : statedFace(control)) {
        case Face::PGothic:
            break;
        case Face::Gothic:
            stated = 9.75;
            families = &fixed;
            break;
        case Face::Window:
            // Not the frame's font, which Qt would pass down otherwise.
            stated = form->font().pointSizeF();
            // The window's font keeps the proportional list for the family check after the switch,
            // so the form's own font must resolve to one of those families as well.
            EXPECT_EQ(control->font().families(), form->font().families());
            break;
        }
        EXPECT_TRUE(families->contains(info.family())) << info.family().toStdString();
        EXPECT_LE(control->font().pointSizeF(), stated);
        // The lower bound is 9 points for a stated 11.25 and 7.8 for a stated 9.75.
        EXPECT_GE(control->font().pointSizeF(), stated * 0.8);
        EXPECT_EQ(control->font().weight(), QFont::Normal);
    }
    // Keeps the window's font apart from the frames' 11.25 points, so a control that wrongly took
    // its frame's font at full size would be noticed.
    EXPECT_LT(form->font().pointSizeF(), 11.25);
}

// Every text a control can show, with its glyphs.
QStringList shownTexts(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {label->text()};
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return {button->text()};
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return {group->title()};
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        QStringList texts;
        // All items are returned, not just the current one, since the user can pick any of them.
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    // Edit boxes end up here, as their text depends on the input. The callers replace the empty
    // list with possibleAnswers().
    return {};
}

// Every answer a box can receive, produced by the panels' own rules over all
// inputs the lists allow.
QStringList possibleAnswers(Control box)
{
    // Different inputs can give the same text. The set keeps one of each, so that the callers do
    // not measure a text twice.
    std::set<std::string> answers;
    // Takes the optional result of a panel rule; an input without an answer adds nothing.
    const auto add = [&answers](const std::optional<std::string>& text) {
        if (text)
            answers.insert(*text);
    };
    if (box == Control::ANS_AR) {
        // Covers three digits, the last one being the exponent: code 472 is split into 4, 7 and 2.
        for (int code = 0; code < 1000; ++code) {
            const std::string text =
                NUM_TXT(code / 100) + NUM_TXT(code / 10 % 10) + "E" + NUM_TXT(code % 10);
            // This box shows resistances and capacitances, so each code goes through both rules.
            add(OHM_RTN(CODE_VAL(text)));
            add(PF_RTN(CODE_VAL(text)));
        }
    } else if (box == Control::ANS_AR5) {
        // Adding 1000 and cutting off the first character keeps leading zeros: code 52 gives 5,
        // then 1005, then "005", and with the last digit "005E2". Code 4702 gives "470E2".
        for (int code = 0; code < 10000; ++code)
            add(OHM_RTN(CODE_VAL(std::to_string(code / 10 + 1000).substr(1) + "E" +
                                 std::to_string(code % 10))));
    } else if (box == Control::ANS_AR_RK || box == Control::ANS_AR5_RK) {
        for (const auto& row : kToleranceColours)
            answers.insert(std::string(row.code));
        // Both boxes can show a tolerance code, but the rank codes are expected in the 4-band box
        // alone.
        if (box == Control::ANS_AR_RK) {
            for (const auto& row : kRankCodes)
                answers.insert(std::string(row.code));
        }
    } else if (box == Control::ANS_CR || box == Control::ANS_CR4) {
        const int positions = box == Control::ANS_CR ? 3 : 4;
        const int base = static_cast<int>(kChipCharacters.size());
        // Becomes the number of character combinations, base to the power of positions. The fourth
        // position multiplies the work of the loop below by base once more.
        int combinations = 1;
        for (int i = 0; i < positions; ++i)
            combinations *= base;
        for (int n = 0; n < combinations; ++n) {
            // Reads n as a number in the given base, lowest digit first, and takes one chip
            // character per digit. Each combination comes up once; their order does not matter, as
            // the set sorts the answers.
            std::string chars;
            for (int i = 0, rest = n; i < positions; ++i, rest /= base)
                chars += std::string(kChipCharacters[static_cast<std::size_t>(rest % base)]);
            const auto marker = chars.find_first_of("RL");
            if (marker == std::string::npos) {
                // Without a marker the last character is the exponent: "472" becomes "47E2" and
                // "4702" becomes "470E2".
                add(OHM_RTN(CODE_VAL(chars.substr(0, chars.size() - 1) + "E" + chars.back())));
                continue;
            }
            if (chars.find_first_of("RL", marker + 1) != std::string::npos)
                continue; // refused: two markers
            // Works on a copy because the next step still reads the marker from chars. "4R7"
            // becomes "4.7" and counts as it is; "4L7" also becomes "4.7" but is multiplied by
            // 1000000.
            std::string decimal = chars;
            decimal[marker] = '.';
            add(OHM_RTN(DEC_VAL(decimal) * (chars[marker] == 'L' ? 1000000.0 : 1.0)));
        }
    }
    // A control that is not an answer box has matched no branch above and gets an empty list.
    QStringList texts;
    for (const std::string& text : answers)
        texts << QString::fromStdString(text);
    return texts;
}

TEST_F(MainFormTest, EveryShownTextHasJapaneseGlyphs)
{
    // Goes through all child widgets rather than the table, so it also meets the ones Qt creates
    // inside the controls.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        QStringList texts = shownTexts(control);
        if (qobject_cast<QLineEdit*>(control)) {
            // An edit box whose name belongs to no control keeps its empty list and is passed
            // over.
            if (const std::optional<Control> box = controlNamed(control->objectName()))
                texts = possibleAnswers(*box);
        }
        const QFontMetrics metrics(control->font());
        for (const QString& text : texts) {
            // UCS-4 gives one value per character, so one outside the 16-bit range is looked up
            // whole and not as two surrogate halves.
            for (const char32_t c : text.toUcs4())
                EXPECT_TRUE(metrics.inFontUcs4(c)) << control->objectName().toStdString() << ": U+"
                                                   << std::hex << static_cast<unsigned>(c);
        }
    }
    // The menu bar is not among the types shownTexts() knows, so one of its characters is checked
    // here.
    EXPECT_TRUE(QFontMetrics(form->menuBar()->font()).inFontUcs4(U'終'));
}

// The part of a control its text is drawn in, worked out from the style as
// Qt's own painting does.
QRect textRect(QWidget* control)
{
    QStyle* style = control->style();
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (list->isEditable()) {
            // Qt places the edit field itself; QLineEdit keeps 2 px a side
            // and one for the cursor.
            return list->lineEdit()
                ->geometry()
                .translated(-list->lineEdit()->pos())
                .adjusted(2, 0, -3, 0);
        }
        // A list that is not editable paints its text itself. The style is asked for the field
        // with the same kind of option the painting uses.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        option.frame = list->hasFrame();
        QRect field =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        // One item with an icon is enough to take the icon's width and a gap of 4 px off the
        // field: with icons 16 px wide, the text loses 20 px. Items without an icon are then held
        // to the narrower field too.
        bool icons = false;
        for (int i = 0; i < list->count(); ++i)
            icons = icons || !list->itemIcon(i).isNull();
        if (icons)
            field.setLeft(field.left() + list->iconSize().width() + 4);
        return field.adjusted(1, 0, -1, 0);
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        // initFrom() does not fill in the frame's width. Without it the style would work out the
        // contents as if there were no frame.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        return style->subElementRect(QStyle::SE_LineEditContents, &option, box)
            .adjusted(2, 0, -3, 0);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // Labels come here, along with any other type not handled above.
    return control->contentsRect();
}

// Measures the texts without setting them: the widest item or answer has to fit, whatever the
// control shows at the moment.
TEST_F(MainFormTest, NoTextIsCutOff)
{
    showActive();
    for (const Placement& p : kPlacements) {
        QWidget* control = named(p.name);
        if (qobject_cast<QGroupBox*>(control))
            continue; // a frame caption runs along the full frame width
        QStringList texts = shownTexts(control);
        if (qobject_cast<QLineEdit*>(control)) {
            // Has to hold before the optional is read in the next step. An edit box in the table
            // must therefore be named by its Control, not by a string.
            ASSERT_TRUE(p.name.control) << p.name.text;
            texts = possibleAnswers(*p.name.control);
        }
        // With no texts the loop below would check nothing and the test would pass.
        ASSERT_FALSE(texts.isEmpty()) << p.name.text;
        const QRect area = textRect(control);
        const QFontMetrics metrics(control->font());
        EXPECT_LE(metrics.height(), area.height()) << p.name.text;
        for (const QString& text : texts)
            EXPECT_LE(metrics.horizontalAdvance(text), area.width())
                << p.name.text << ": " << text.toStdString();
    }
}

TEST_F(MainFormTest, ColourItemsShowSwatchesWhereTheyFitAndChipItemsNone)
{
    // Counts the swatches seen. Colour items may lack one where it does not fit, so without this
    // count a form with no swatches at all would pass the loop.
    int withSwatches = 0;
    for (int i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        // Gives nullptr for buttons and answer boxes, which are skipped.
        const QComboBox* box = list(control);
        if (!box)
            continue;
        SCOPED_TRACE(controlName(control).data());
        const bool chip = controlRow(control).items == ItemSource::ChipCharacters;
        for (int item = 0; item < box->count(); ++item) {
            const QIcon icon = box->itemIcon(item);
            if (chip) {
                EXPECT_TRUE(icon.isNull());
                continue;
            }
            if (icon.isNull())
                continue;
            ++withSwatches;
            // The swatch shows the colour the item names.
            const QImage image = icon.pixmap(box->iconSize()).toImage();
            // The icons of AR_RANK1 hold two swatches side by side, so the sample is taken a
            // quarter of the way in, inside the first. In an image 40 px wide that is x = 10,
            // against x = 20 for a single swatch.
            const QColor centre = image.pixelColor(
                image.width() / (box == list(Control::AR_RANK1) ? 4 : 2), image.height() / 2);
            // Cuts the item at the first space and then at the first 、 so that the first colour
            // word is left: "赤、黒" gives "赤", which belongs to the swatch sampled above.
            const QString word =
                box->itemText(item).section(u' ', 0, 0).section(QChar(0x3001), 0, 0);
            // Four colours are checked, with limits wide enough for small differences in shade.
            // Other words are merely counted.
            if (word == u"無色"_s) {
                EXPECT_EQ(centre.alpha(), 0);
            } else if (word == u"黒"_s) {
                EXPECT_LT(centre.value(), 64);
            } else if (word == u"白"_s) {
                EXPECT_GT(centre.lightness(), 240);
            } else if (word == u"赤"_s) {
                EXPECT_GT(centre.red(), 2 * centre.green());
            }
        }
    }
    EXPECT_GT(withSwatches, 0);
    // The digit lists have room for theirs.
    for (int item = 0; item < static_cast<int>(kDigitColours.size()); ++item)
        EXPECT_FALSE(list(Control::AR_OM_0)->itemIcon(item).isNull()) << item;
}

TEST_F(MainFormTest, RankItemsShowTheirTwoSwatchesInTheOpenList)
{
    showActive();
    QComboBox* box = list(Control::AR_RANK1);
    box->showPopup();
    QAbstractItemView* popup = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    // Scrolls a row into view, takes a picture of the open list and counts the pixels of that row
    // that match the given colour test.
    const auto countLike = [&](int row, const std::function<bool(const QColor&)>& like) {
        // The Windows style's open list shows ten rows and scrolls to the rest.
        const QModelIndex index = popup->model()->index(row, 0);
        // Must come before visualRect(), whose result depends on how far the list is scrolled.
        popup->scrollTo(index);
        const QRect rect = popup->visualRect(index);
        EXPECT_TRUE(popup->viewport()->rect().contains(rect)) << row;
        const QImage shot = popup->viewport()->grab().toImage();
        // The row's rectangle is in logical pixels, the picture in device pixels. At a ratio of 2,
        // x = 10 is read at 20. One sample per logical pixel keeps the counts comparable on any
        // screen.
        const qreal ratio = shot.devicePixelRatio();
        int hits = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                hits += like(shot.pixelColor(qRound(x * ratio), qRound(y * ratio))) ? 1 : 0;
        return hits;
    };
    // Gold needs a green above 130 and red one below 60, so no pixel counts as both.
    const auto gold = [](const QColor& c) {
        return c.red() > 180 && c.green() > 130 && c.green() < 190 && c.blue() < 90;
    };
    const auto red = [](const QColor& c) {
        return c.red() > 180 && c.green() < 60 && c.blue() < 60;
    };
    // 金、黒 has a gold swatch, 赤、黒 a red one, 黒、黒 neither.
    EXPECT_GT(countLike(3, gold), 4);
    // The row numbers 3, 6 and 11 follow the order of the list's items and must change with it.
    EXPECT_GT(countLike(6, red), 4);
    EXPECT_EQ(countLike(11, gold) + countLike(11, red), 0);
    // The open list is wide enough for swatches and the longest item: the
    // item text is not elided.
    const QFontMetrics metrics(box->font());
    const QRect first = popup->visualRect(popup->model()->index(0, 0));
    // The last term comes to one text height, left as room around icon and text: for a height of
    // 15 it is 2 * 15 / 2 = 15 px.
    EXPECT_GE(first.width(), metrics.horizontalAdvance(u"白、なし"_s) + box->iconSize().width() +
                                 2 * metrics.height() / 2)
        << first.width();
    // The row must end inside the viewport, so that nothing has to be reached by scrolling
    // sideways.
    EXPECT_LE(first.right(), popup->viewport()->width());
    box->hidePopup();
}

// The lists with swatches in the closed field leave their open list's icon
// size to the style; the open list must look as it does with that size set on
// its view, swatches and item texts alike.
TEST_F(MainFormTest, OpenListsShowTheClosedFieldsSwatchSize)
{
    showActive();
    // Counts the lists compared, so that the test cannot pass by skipping them all.
    int checked = 0;
    for (int i = 0; i < kControlCount; ++i) {
        QComboBox* box = list(static_cast<Control>(i));
        if (!box || box->itemIcon(0).isNull())
            continue;
        SCOPED_TRACE(box->objectName().toStdString());
        QAbstractItemView* popup = box->view();
        // Opens the list, takes its picture and closes it again, so both pictures start from a
        // closed list. It returns a value, which is why it uses EXPECT: gtest's ASSERT works in
        // functions returning void.
        const auto openShot = [&] {
            box->showPopup();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
            const QImage shot = popup->viewport()->grab().toImage();
            box->hidePopup();
            return shot;
        };
        const QImage styled = openShot();
        // The size stays on the view once set, so the picture with the style's own size has to be
        // taken first.
        popup->setIconSize(box->iconSize());
        const QImage stated = openShot();
        EXPECT_EQ(styled.size(), stated.size());
        EXPECT_TRUE(styled == stated);
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

// --- accessibility -------------------------------------------------------------

// What a screen reader can say about a control: its name, its description and
// the captions that label it.
QString spokenCaptions(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    // The parts are joined with a bar, so that a caption cannot be found by chance across the end
    // of one and the start of the next. A control without an interface gives an empty string, in
    // which no caption is found.
    QString spoken = face->text(QAccessible::Name) + u'|' + face->text(QAccessible::Description);
    for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
        Q_UNUSED(relation);
        spoken += u'|' + other->text(QAccessible::Name);
    }
    return spoken;
}

TEST_F(MainFormTest, ScreenReadersLearnWhatEachControlIsAndWhatItHolds)
{
    struct Row
    {
        Control control;
        QString caption;
    };
    // The captions are looked for as parts of the spoken text, so a longer name or description
    // that contains them is enough.
    const Row rows[] = {
        {Control::AR_OM_0, u"第１色"_s},
        {Control::AR_OM_1, u"第２色"_s},
        {Control::AR_OM_2, u"第３色"_s},
        {Control::AR_RANK2, u"第４色"_s},
        {Control::AR_RANK1, u"ランク２色表示"_s},
        {Control::AR_SUM, u"抵抗値計算"_s},
        {Control::AC_SUM, u"コンデンサ計算"_s},
        {Control::ANS_AR, u"抵抗値/静電容量"_s},
        {Control::ANS_AR_RK, u"ランク/誤差"_s},
        {Control::AR5_OM_0, u"第１色"_s},
        {Control::AR5_OM_3, u"第４色"_s},
        {Control::AR5_RANK2, u"第５色"_s},
        {Control::AR5_SUM, u"抵抗値計算"_s},
        {Control::ANS_AR5, u"抵抗値"_s},
        {Control::ANS_AR5_RK, u"ランク/誤差"_s},
        {Control::CR_OM_0, u"第１桁"_s},
        {Control::CR_OM_2, u"第３桁"_s},
        {Control::CR_SUM, u"計算"_s},
        {Control::ANS_CR, u"抵抗値"_s},
        {Control::CR4_OM_3, u"第４桁"_s},
        {Control::CR4_SUM, u"計算"_s},
        {Control::ANS_CR4, u"抵抗値"_s},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(controlName(row.control).data());
        QWidget* control = named(row.control);
        EXPECT_TRUE(spokenCaptions(control).contains(row.caption))
            << spokenCaptions(control).toStdString();
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            // After a pick the reader hears the caption and the chosen item.
            box->setFocus();
            pressOnFocus(Qt::Key_Down, 2);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            // The expected item is the one at index 1, so the check depends on which item is
            // current when the list gets the focus.
            EXPECT_EQ(face->text(QAccessible::Value), box->itemText(1));
            // Asked again after the pick, as the chosen item must not push the caption out of what
            // is spoken.
            EXPECT_TRUE(spokenCaptions(control).contains(row.caption))
                << spokenCaptions(control).toStdString();
        }
    }
}

} // namespace
} // namespace pelquin::ui::test
