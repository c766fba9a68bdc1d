// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part drawn at the top of an answer's tooltip: which colours lie where on
// the resistor body, the chip's printed code, the part turned round beside
// it, sharp at every pixel ratio; and that the picture appears in the tooltip
// itself, and only once the tooltip opens.
#include "colour_tables.h"
#include "main_form_fixture.h"
#include "part_picture.h"
#include "part_tooltip.h"
#include "reading_aids.h"
#include "swatches.h"
#include "widget_panel_view.h"

#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace pelquin::ui::test {
namespace {

// A stretch of one pixel row in one exact colour: a band by its colour word,
// or "body".
struct ColourRun
{
    QString colour;
    int start = 0;
    int width = 0;
};

const QStringList kColourWords = {u"黒"_s, u"茶"_s, u"赤"_s, u"橙"_s, u"黄"_s, u"緑"_s,
                                  u"青"_s, u"紫"_s, u"灰"_s, u"白"_s, u"金"_s, u"銀"_s};

std::optional<QString> colourAt(QRgb pixel, QColor body)
{
    if (pixel == body.rgb())
        return u"body"_s;
    for (const QString& word : kColourWords)
        if (pixel == swatchColour(word)->rgb())
            return word;
    return std::nullopt;
}

// The runs of known colours along row `y`; a pixel of any other colour (an
// edge, the background) ends a run. Runs narrower than two pixels are
// blending at the outline, not bands.
std::vector<ColourRun> runsAlong(const QImage& image, int y, QColor body, int from = 0, int to = -1)
{
    std::vector<ColourRun> runs;
    if (to < 0)
        to = image.width();
    std::optional<QString> current;
    for (int x = from; x <= to; ++x) {
        const auto here = x < to ? colourAt(image.pixel(x, y), body) : std::nullopt;
        if (current && here == current) {
            ++runs.back().width;
            continue;
        }
        if (!runs.empty() && runs.back().width < 2)
            runs.pop_back();
        current = here;
        if (here)
            runs.push_back({*here, x, 1});
    }
    return runs;
}

QStringList bandColours(const std::vector<ColourRun>& runs)
{
    QStringList colours;
    for (const ColourRun& run : runs)
        if (run.colour != u"body")
            colours << run.colour;
    return colours;
}

std::vector<ColourRun> bandsOnly(const std::vector<ColourRun>& runs)
{
    std::vector<ColourRun> bands;
    for (const ColourRun& run : runs)
        if (run.colour != u"body")
            bands.push_back(run);
    return bands;
}

// The runs from the body's first stretch to its last: what lies outside, such
// as a white tooltip background, is no band.
std::vector<ColourRun> withinBody(const std::vector<ColourRun>& runs)
{
    const auto isBody = [](const ColourRun& run) { return run.colour == u"body"; };
    const auto first = std::find_if(runs.begin(), runs.end(), isBody);
    const auto last = std::find_if(runs.rbegin(), runs.rend(), isBody).base();
    if (first == runs.end())
        return {};
    return {first, last};
}

// A row through the body, clear of the leads.
int bodyRow(const QImage& image)
{
    return static_cast<int>(10 * image.devicePixelRatio());
}

QStringList words(std::initializer_list<std::string_view> list)
{
    QStringList out;
    for (const std::string_view word : list)
        out << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    return out;
}

constexpr qreal kRatios[] = {1.0, 1.5, 2.0};

TEST(PartPictureTest, BandsLieInTheirColoursInOrderWithTheToleranceSetApart)
{
    struct Case
    {
        BandedPart part;
        QStringList expected; // left to right, tolerance last
    };
    const Case cases[] = {
        {{BandedPart::Body::CarbonFilm, {"黄", "紫", "赤"}, "金"}, words({"黄", "紫", "赤", "金"})},
        {{BandedPart::Body::MetalFilm, {"茶", "黒", "黒", "赤"}, "茶"},
         words({"茶", "黒", "黒", "赤", "茶"})},
        {{BandedPart::Body::MetalFilm, {"白", "灰", "青", "銀"}, "紫"},
         words({"白", "灰", "青", "銀", "紫"})},
    };
    for (const qreal ratio : kRatios) {
        for (const Case& c : cases) {
            const QImage image = drawPart(c.part, ratio);
            const QColor body = bodyColour(c.part.body);
            const auto runs = runsAlong(image, bodyRow(image), body);
            ASSERT_EQ(bandColours(runs), c.expected) << ratio;
            // Each band is whole device pixels of its exact colour.
            const auto bands = bandsOnly(runs);
            for (const ColourRun& band : bands)
                EXPECT_EQ(band.width, qRound(8 * ratio)) << band.colour.toStdString() << ratio;
            // Equal gaps between the value bands, a wider one before the tolerance.
            const auto gap = [&](std::size_t i) {
                return bands[i + 1].start - (bands[i].start + bands[i].width);
            };
            for (std::size_t i = 0; i + 2 < bands.size(); ++i)
                EXPECT_EQ(gap(i), gap(0)) << ratio;
            EXPECT_GT(gap(bands.size() - 2), 2 * gap(0)) << ratio;
            // The body shows on both sides of the bands.
            EXPECT_EQ(runs.front().colour, u"body"_s);
            EXPECT_EQ(runs.back().colour, u"body"_s);
        }
    }
}

TEST(PartPictureTest, BodiesDifferByKind)
{
    EXPECT_NE(bodyColour(BandedPart::Body::CarbonFilm), bodyColour(BandedPart::Body::MetalFilm));
    for (const auto kind : {BandedPart::Body::CarbonFilm, BandedPart::Body::MetalFilm}) {
        const QImage image = drawPart(BandedPart{kind, {"茶", "黒", "赤"}, "金"}, 1.0);
        const auto runs = runsAlong(image, bodyRow(image), bodyColour(kind));
        EXPECT_GE(std::count_if(runs.begin(), runs.end(),
                                [](const ColourRun& run) { return run.colour == u"body"; }),
                  4);
    }
}

// 無色 is a tolerance with no band: its place stays bare, the value bands
// where a coloured tolerance puts them. With no tolerance picked the bands
// sit in the middle of the body.
TEST(PartPictureTest, ColourlessToleranceLeavesItsPlaceAndNoToleranceCentresTheBands)
{
    for (const qreal ratio : kRatios) {
        const auto body = bodyColour(BandedPart::Body::CarbonFilm);
        const auto drawn = [&](std::string_view tolerance) {
            const QImage image = drawPart(
                BandedPart{BandedPart::Body::CarbonFilm, {"橙", "橙", "茶"}, tolerance}, ratio);
            return runsAlong(image, bodyRow(image), body);
        };
        const auto gold = bandsOnly(drawn("金"));
        const auto colourless = drawn("無色");
        const auto colourlessBands = bandsOnly(colourless);
        ASSERT_EQ(bandColours(colourless), words({"橙", "橙", "茶"})) << ratio;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(colourlessBands[i].start, gold[i].start) << ratio;
        // The bare place: body from the last band to the body's end, as wide
        // as the gap and the tolerance band and the margin together.
        const ColourRun& tail = colourless.back();
        EXPECT_EQ(tail.colour, u"body"_s);
        EXPECT_EQ(tail.start + tail.width, drawn("金").back().start + drawn("金").back().width);
        EXPECT_GE(tail.width, gold[3].start + gold[3].width - gold[2].start - gold[2].width);

        const auto none = drawn("");
        ASSERT_EQ(bandColours(none), words({"橙", "橙", "茶"})) << ratio;
        const int leftMargin = none[1].start - none.front().start;
        const int rightMargin =
            none.back().start + none.back().width - (none[5].start + none[5].width);
        EXPECT_LE(std::abs(leftMargin - rightMargin), qCeil(ratio)) << ratio;
    }
}

// The rows below the body, where each band's label is written.
QImage labelRows(const QImage& image, QColor body)
{
    int below = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == body.rgb())
                below = y + 1;
    // Past the body's outline, to the first clear row.
    const auto inked = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        return false;
    };
    while (below < image.height() && inked(below))
        ++below;
    return image.copy(0, below, image.width(), image.height() - below);
}

// Whether column `x` of the rows holds any ink.
bool inkedColumn(const QImage& rows, int x)
{
    for (int y = 0; y < rows.height(); ++y)
        if (qAlpha(rows.pixel(x, y)) > 64)
            return true;
    return false;
}

TEST(PartPictureTest, EachBandIsNamedBeneathIt)
{
    struct Case
    {
        BandedPart part;
        std::vector<std::pair<QString, QString>> labels; // text, raised
    };
    // The parts as the readings draw them, so that the labels say what the
    // hint's lines say.
    const auto part = [](std::vector<int> bands, Measure measure, std::string_view tolerance) {
        return std::get<BandedPart>(bandHint(bands, measure, tolerance).part);
    };
    const Case cases[] = {
        {part({4, 7, 2}, Measure::Resistance, "金"),
         {{u"4"_s, {}}, {u"7"_s, {}}, {u"×10"_s, u"2"_s}, {u"±5％"_s, {}}}},
        {part({9, 8, 5, 0}, Measure::Resistance, "青"),
         {{u"9"_s, {}}, {u"8"_s, {}}, {u"5"_s, {}}, {u"×10"_s, u"0"_s}, {u"±0.25％"_s, {}}}},
        {part({1, 0, 3, 9}, Measure::Resistance, "紫"),
         {{u"1"_s, {}}, {u"0"_s, {}}, {u"3"_s, {}}, {u"×10"_s, u"9"_s}, {u"±0.1％"_s, {}}}},
        // 無色 has no band but still a tolerance; none picked has neither.
        {part({6, 8, 5}, Measure::Resistance, "無色"),
         {{u"6"_s, {}}, {u"8"_s, {}}, {u"×10"_s, u"5"_s}, {u"±20％"_s, {}}}},
        {part({2, 2, 4}, Measure::Resistance, ""),
         {{u"2"_s, {}}, {u"2"_s, {}}, {u"×10"_s, u"4"_s}}},
        // Below 10ｐＦ green is an absolute ±0.5ｐＦ, as in the range line.
        {part({0, 4, 0}, Measure::Capacitance, "緑"),
         {{u"0"_s, {}}, {u"4"_s, {}}, {u"×10"_s, u"0"_s}, {u"±0.5ｐＦ"_s, {}}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QString, QString>> labels;
        for (const BandLabel& label : bandLabels(c.part))
            labels.push_back({label.text, label.raised});
        EXPECT_EQ(labels, c.labels) << c.part.bands.front();
    }

    // Drawn: a label under each band, apart from its neighbours' (a clear
    // column between any two bands' middles), all inside the picture.
    for (const qreal ratio : kRatios) {
        for (const Case& c : cases) {
            const QImage image = drawPart(c.part, ratio);
            const QColor body = bodyColour(c.part.body);
            const auto bands = bandsOnly(runsAlong(image, bodyRow(image), body));
            const QImage rows = labelRows(image, body);
            const auto inkedBetween = [&](int from, int to) {
                for (int x = from; x < to; ++x)
                    if (inkedColumn(rows, x))
                        return true;
                return false;
            };
            const auto middle = [&](std::size_t i) { return bands[i].start + bands[i].width / 2; };
            for (std::size_t i = 0; i < bands.size(); ++i) {
                EXPECT_TRUE(inkedBetween(bands[i].start, bands[i].start + bands[i].width))
                    << c.part.bands.front() << " band " << i << " at " << ratio;
                if (i + 1 < bands.size()) {
                    bool clear = false;
                    for (int x = middle(i); x < middle(i + 1) && !clear; ++x)
                        clear = !inkedColumn(rows, x);
                    EXPECT_TRUE(clear) << c.part.bands.front() << " bands " << i << " and " << i + 1
                                       << " at " << ratio;
                }
            }
            EXPECT_FALSE(inkedColumn(rows, 0));
            EXPECT_FALSE(inkedColumn(rows, rows.width() - 1));
        }
    }
}

// What the picture says does not rest on colour alone: bands that differ
// only in colour are written differently beneath, whichever band it is.
TEST(PartPictureTest, PartsThatDifferOnlyInColourDifferInTheirLabels)
{
    const QColor body = bodyColour(BandedPart::Body::MetalFilm);
    // Each part as the 5-band reading draws it, 茶・黒・黒・赤 with one band changed.
    const auto labelsOf = [&](std::vector<int> bands, std::string_view tolerance) {
        const Hint hint = bandHint(bands, Measure::Resistance, tolerance);
        return labelRows(drawPart(hint.part, 1.0), body);
    };
    for (std::size_t band = 0; band < 4; ++band) {
        std::vector<QImage> seen;
        for (int digit = 0; digit <= 9; ++digit) {
            std::vector<int> bands = {1, 0, 0, 2};
            bands[band] = digit;
            const QImage labels = labelsOf(bands, "茶");
            EXPECT_EQ(std::count(seen.begin(), seen.end(), labels), 0) << band << " " << digit;
            seen.push_back(labels);
        }
    }
    std::vector<QImage> seen;
    for (const ToleranceColour& row : kToleranceColours) {
        const QImage labels = labelsOf({1, 0, 0, 2}, row.colour);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), labels), 0) << row.colour;
        seen.push_back(labels);
    }
}

// Where the image's pixels are near white.
QRect whiteArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

TEST(PartPictureTest, ChipIsBlackWithItsCodeInWhite)
{
    const QRgb black = swatchColour(u"黒"_s)->rgb();
    for (const qreal ratio : kRatios) {
        const QImage chip = drawPart(ChipPart{"4R7"}, ratio);
        ASSERT_FALSE(chip.isNull());
        const QRect text = whiteArea(chip);
        ASSERT_FALSE(text.isEmpty()) << ratio;
        // The code sits on black, clear of the metal ends.
        const int y = text.center().y();
        EXPECT_EQ(chip.pixel(text.left() - qCeil(2 * ratio) - 1, y), black) << ratio;
        EXPECT_EQ(chip.pixel(text.right() + qCeil(2 * ratio) + 1, y), black) << ratio;
        EXPECT_EQ(chip.pixel(chip.width() / 2, qRound(6 * ratio)), black) << ratio;
        EXPECT_EQ(chip.pixel(qRound(2 * ratio), y), swatchColour(u"銀"_s)->rgb()) << ratio;
        // A longer code prints wider, a different one differently.
        EXPECT_GT(whiteArea(drawPart(ChipPart{"R001"}, ratio)).width(), text.width()) << ratio;
        EXPECT_NE(drawPart(ChipPart{"103"}, ratio), chip) << ratio;
    }
}

TEST(PartPictureTest, PixelSizeFollowsTheRatioAndLogicalSizeStays)
{
    const PartDrawing parts[] = {BandedPart{BandedPart::Body::MetalFilm, {"茶"}, "茶"},
                                 ChipPart{"103"}};
    for (const PartDrawing& part : parts) {
        const QImage one = drawPart(part, 1.0);
        for (const qreal ratio : kRatios) {
            const QImage image = drawPart(part, ratio);
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            EXPECT_EQ(image.size(), one.size() * ratio);
            EXPECT_EQ(image.deviceIndependentSize(), QSizeF(one.size()));
        }
    }
    EXPECT_TRUE(drawPart(std::monostate{}, 2.0).isNull());
    EXPECT_TRUE(drawHintPicture(std::monostate{}, ChipPart{"103"}, 2.0).isNull());
}

TEST(PartPictureTest, TurnedPartIsDrawnSmallerBesideTheFirst)
{
    const BandedPart part{BandedPart::Body::MetalFilm, {"茶", "黒", "黒", "赤"}, "茶"};
    const BandedPart turned{BandedPart::Body::MetalFilm, {"茶", "赤", "黒", "黒"}, "茶"};
    const QColor body = bodyColour(part.body);
    for (const qreal ratio : kRatios) {
        const QImage alone = drawPart(part, ratio);
        EXPECT_EQ(drawHintPicture(part, std::monostate{}, ratio), alone);

        const QImage both = drawHintPicture(part, turned, ratio);
        EXPECT_EQ(both.devicePixelRatio(), ratio);
        EXPECT_EQ(both.height(), alone.height());
        ASSERT_GT(both.width(), alone.width() * 3 / 2);
        // The first drawing unchanged on the left.
        EXPECT_EQ(both.copy(alone.rect()), alone) << ratio;
        // The turned one on the right, in its own order, its bands narrower.
        const auto right = runsAlong(both, both.height() / 2 - qRound(3 * ratio), body,
                                     alone.width(), both.width());
        EXPECT_EQ(bandColours(right), words({"茶", "赤", "黒", "黒", "茶"})) << ratio;
        for (const ColourRun& band : bandsOnly(right))
            EXPECT_LT(band.width, qRound(8 * ratio)) << ratio;
    }
    // A chip turned round reads its own code.
    const QImage chips = drawHintPicture(ChipPart{"103"}, ChipPart{"301"}, 1.0);
    EXPECT_GT(chips.width(), drawPart(ChipPart{"103"}, 1.0).width());
}

// The rich text keeps the lines as text, escaped, one to a line.
TEST(PartTooltipTest, TextCarriesThePictureAndTheLines)
{
    const QImage picture = drawPart(ChipPart{"103"}, 2.0);
    const QString text = tooltipWithPicture(picture, u"a<b\n許容範囲：1 〜 2"_s);
    EXPECT_TRUE(text.contains(u"data:image/png;base64,"_s));
    EXPECT_TRUE(text.contains(u"width=\"84\" height=\"34\""_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"a&lt;b<br>許容範囲：1 〜 2"_s));
    EXPECT_TRUE(Qt::mightBeRichText(text));
}

class PartTooltipWindowTest : public MainFormTest
{
protected:
    // Picks the items as the user does, each list reporting its pick, then
    // presses the calculate button.
    void calculate(std::initializer_list<std::pair<Control, int>> picks, Control button)
    {
        for (const auto& [control, index] : picks) {
            list(control)->setCurrentIndex(index);
            emit list(control)->activated(index);
        }
        named<QPushButton>(button)->click();
    }

    // The window shown with 茶・黒・黒・赤 and 茶 worked out in the 5-band
    // panel; returns its answer box, whose hint draws the resistor.
    QLineEdit* fiveBandTenKilohms()
    {
        showActive();
        calculate({{Control::AR5_OM_0, 1},
                   {Control::AR5_OM_1, 0},
                   {Control::AR5_OM_2, 0},
                   {Control::AR5_OM_3, 2},
                   {Control::AR5_RANK2, 3}},
                  Control::AR5_SUM);
        return answer(Control::ANS_AR5);
    }

    // Rests the mouse on the box; returns the tooltip's label, if one shows.
    // The tooltip opens beside `at` on the screen, by default the box's middle.
    static QLabel* openTooltip(QWidget* box, std::optional<QPoint> at = {})
    {
        const QPoint inside = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, at.value_or(box->mapToGlobal(inside)));
        QApplication::sendEvent(box, &help);
        return shownTip();
    }

    // Moves the window so that `widget` lies in the middle of the screen,
    // where the pointer can reach it and a tooltip beside it has room, at
    // every scale.
    void bringToMiddle(QWidget* widget)
    {
        const QPoint middle = form->screen()->geometry().center();
        const auto centre = [widget] { return widget->mapToGlobal(widget->rect().center()); };
        form->move(form->pos() + middle - centre());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (centre() - middle).manhattanLength() <= 2; }, 2000))
            << centre().x() << "," << centre().y() << " for " << middle.x() << "," << middle.y();
    }

    static QLabel* shownTip()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return qobject_cast<QLabel*>(w);
        return nullptr;
    }

    // The tooltip goes after a short delay; waits until it has gone.
    static void closeTooltip()
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }

    void TearDown() override
    {
        closeTooltip();
        MainFormTest::TearDown();
    }
};

// The five-band answer's tooltip shows the resistor drawn, its bands as the
// screen shows them (one image pixel to one screen pixel), over its lines.
TEST_F(PartTooltipWindowTest, TheTooltipShowsThePartAboveTheLines)
{
    QLineEdit* box = fiveBandTenKilohms();
    const QString lines = box->toolTip();
    ASSERT_FALSE(lines.isEmpty());

    QLabel* tip = openTooltip(box);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(QToolTip::text().contains(u"<img"_s));
    EXPECT_TRUE(tip->text().contains(lines.toHtmlEscaped().section(u'\n', 0, 0)));

    const QImage shot = tip->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    EXPECT_EQ(ratio, box->devicePixelRatio());
    const QColor body = bodyColour(BandedPart::Body::MetalFilm);
    int bandRow = -1;
    for (int y = 0; y < shot.height() && bandRow < 0; ++y)
        if (bandColours(withinBody(runsAlong(shot, y, body))) ==
            words({"茶", "黒", "黒", "赤", "茶"}))
            bandRow = y;
    ASSERT_GE(bandRow, 0) << "no row of the tooltip shows the five bands";
    for (const ColourRun& band : bandsOnly(withinBody(runsAlong(shot, bandRow, body))))
        EXPECT_EQ(band.width, qRound(8 * ratio)) << band.colour.toStdString();
    // The lines below the picture: the tooltip is taller than the picture
    // by at least a line for each.
    const int lineCount = static_cast<int>(lines.count(u'\n')) + 1;
    EXPECT_GT(tip->height(), 34 + lineCount * tip->fontMetrics().height());

    // A box whose hint draws nothing keeps the plain tooltip.
    closeTooltip();
    QLineEdit* plain = answer(Control::ANS_AR5_RK);
    plain->setToolTip(u"plain"_s);
    ASSERT_NE(openTooltip(plain), nullptr);
    EXPECT_EQ(QToolTip::text(), u"plain"_s);
}

// The most frequent colour of the image: a tooltip's background.
QRgb backgroundOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The first line of text at or below row `from`: the rows and columns that
// hold anything but the background, between the tooltip's frame and edges.
QImage firstTextLine(const QImage& image, int from, int inset)
{
    const QRgb background = backgroundOf(image);
    const auto inked = [&](int y, int x) { return image.pixel(x, y) != background; };
    QRect line;
    bool inLine = false;
    for (int y = from; y < image.height() - inset; ++y) {
        bool any = false;
        for (int x = inset; x < image.width() - inset; ++x) {
            if (inked(y, x)) {
                line |= QRect(x, y, 1, 1);
                any = true;
            }
        }
        if (any)
            inLine = true;
        else if (inLine)
            break;
    }
    return image.copy(line);
}

// How far a colour lies from the background, channel by channel.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The lines under the picture are the tooltip's own text: the font and the
// colour that a plain tooltip of the same lines has, whatever the system
// gives tooltips (under Wine a grey of the theme and its status font, neither
// of which a rich text's own defaults would give).
TEST_F(PartTooltipWindowTest, TheLinesLookAsInAPlainTooltip)
{
    // Tooltip text in a colour of its own, apart from the text of edits and
    // windows, so that a rich text drawn in any other role shows.
    const QPalette before = QToolTip::palette();
    QPalette tooltips = before;
    tooltips.setColor(QPalette::ToolTipText, QColor(0x80, 0x30, 0x60));
    tooltips.setColor(QPalette::Text, Qt::black);
    tooltips.setColor(QPalette::WindowText, Qt::black);
    QToolTip::setPalette(tooltips);
    const auto restore = qScopeGuard([&] { QToolTip::setPalette(before); });
    QLineEdit* box = fiveBandTenKilohms();
    const QString lines = box->toolTip();
    QLineEdit* other = answer(Control::ANS_AR5_RK);
    other->setToolTip(lines);
    QLabel* tip = openTooltip(other);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(QToolTip::text(), lines);
    const QImage plain = tip->grab().toImage();
    const QFont font = tip->font();
    const QColor colour = tip->palette().color(tip->foregroundRole());
    closeTooltip();

    tip = openTooltip(box);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QToolTip::text().contains(u"<img"_s));
    const QImage rich = tip->grab().toImage();
    const qreal ratio = rich.devicePixelRatio();
    EXPECT_EQ(tip->font(), font);
    EXPECT_EQ(tip->palette().color(tip->foregroundRole()), colour);

    // Below the picture, the first line drawn pixel for pixel as the plain
    // tooltip draws it: the same glyphs, the same face, the same colour.
    const int inset = qCeil(2 * ratio);
    const qreal pictureHeight =
        drawPart(BandedPart{BandedPart::Body::MetalFilm, {"茶"}, "茶"}, 1.0).height();
    const int belowPicture = qCeil((pictureHeight + 1) * ratio);
    const QImage richLine = firstTextLine(rich, belowPicture, inset);
    const QImage plainLine = firstTextLine(plain, inset, inset);
    ASSERT_FALSE(plainLine.isNull());
    EXPECT_EQ(richLine.size(), plainLine.size());
    EXPECT_EQ(richLine, plainLine);
    // And that colour is the tooltip's text colour: the inked pixel farthest
    // from the background has it exactly.
    const QRgb background = backgroundOf(plain);
    QRgb farthest = background;
    for (int y = 0; y < richLine.height(); ++y)
        for (int x = 0; x < richLine.width(); ++x)
            if (distance(richLine.pixel(x, y), background) > distance(farthest, background))
                farthest = richLine.pixel(x, y);
    EXPECT_EQ(QColor(farthest), colour)
        << QColor(farthest).name().toStdString() << " against " << colour.name().toStdString();
}

// A hint only stores what to draw: the box's tooltip stays the lines, and no
// picture exists until the tooltip opens; an empty hint takes the part away.
TEST_F(PartTooltipWindowTest, AHintDrawsNothingUntilTheTooltipOpens)
{
    showActive();
    calculate({{Control::CR_OM_0, 1}, {Control::CR_OM_1, 0}, {Control::CR_OM_2, 3}},
              Control::CR_SUM);
    QLineEdit* box = answer(Control::ANS_CR);
    EXPECT_FALSE(box->toolTip().isEmpty());
    EXPECT_FALSE(Qt::mightBeRichText(box->toolTip()));
    EXPECT_FALSE(box->accessibleDescription().contains(u"<img"_s));
    EXPECT_FALSE(QToolTip::isVisible());

    ASSERT_NE(openTooltip(box), nullptr);
    EXPECT_TRUE(QToolTip::text().contains(u"<img"_s));
    closeTooltip();

    // A changed position clears the answer, its hint and the part with it.
    list(Control::CR_OM_2)->setCurrentIndex(4);
    emit list(Control::CR_OM_2)->activated(4);
    EXPECT_EQ(box->toolTip(), QString());
    EXPECT_EQ(openTooltip(box), nullptr);

    // A view over a bare box, a hint with lines and no part: the plain tooltip.
    QLineEdit bare;
    WidgetPanelView view(&bare);
    view.bind(Control::ANS_CR, &bare);
    view.setHint(Control::ANS_CR, Hint{"行", "行", {}, {}});
    EXPECT_EQ(bare.children().size(), QLineEdit().children().size());
    bare.show();
    ASSERT_NE(openTooltip(&bare), nullptr);
    EXPECT_EQ(QToolTip::text(), u"行"_s);
}

// The hints belong to the main window's answers: they show while another
// window, such as the version window, is the active one.
TEST_F(PartTooltipWindowTest, TheHintShowsWhileAnotherWindowIsActive)
{
    QLineEdit* box = fiveBandTenKilohms();
    named<QAction>("VER_CHK")->trigger();
    QWidget* version = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"VER_F"_s && w->isVisible())
            version = w;
    ASSERT_NE(version, nullptr);
    const auto closeVersion = qScopeGuard([version] { version->close(); });
    // Clear of the answer: with no window manager both windows open at the
    // screen's corner.
    ASSERT_NO_FATAL_FAILURE(bringToMiddle(box));
    version->move(box->mapToGlobal(box->rect().bottomRight()) + QPoint(16, 16));
    version->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(version));
    ASSERT_FALSE(form->isActiveWindow());
    // The focus events of the change of window have passed, as they have by
    // the time a user's hand reaches the mouse; any of them closes a tooltip.
    QTest::qWait(200);

    // The pointer comes to rest on the answer: a move from the window
    // system, handed to the box itself wherever the test's pointer is.
    const QPoint inside = box->rect().center();
    QMouseEvent move(QEvent::MouseMove, inside, box->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(box, &move);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_TRUE(QToolTip::text().contains(u"<img"_s));
    EXPECT_TRUE(QToolTip::text().contains(box->toolTip().section(u'\n', 0, 0).toHtmlEscaped()));
}

// An open tooltip shows the answer beneath it as it is now: a new answer
// or a new tolerance without any move of the pointer changes it, an answer
// cleared closes it, and another box's new hint leaves it alone.
TEST_F(PartTooltipWindowTest, AnOpenTooltipFollowsItsAnswer)
{
    QLineEdit* box = fiveBandTenKilohms();
    ASSERT_NE(openTooltip(box), nullptr);
    const QString tenKilohms = QToolTip::text();

    // 茶 to 赤 as the tolerance: the same value, another range and band.
    list(Control::AR5_RANK2)->setCurrentIndex(4);
    emit list(Control::AR5_RANK2)->activated(4);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString redTolerance = QToolTip::text();
    EXPECT_NE(redTolerance, tenKilohms);
    EXPECT_TRUE(redTolerance.contains(box->toolTip().toHtmlEscaped().replace(u'\n', u"<br>"_s)));

    // A band picked clears the answer, and the tooltip with it.
    list(Control::AR5_OM_0)->setCurrentIndex(2);
    emit list(Control::AR5_OM_0)->activated(2);
    EXPECT_EQ(box->toolTip(), QString());
    EXPECT_FALSE(QToolTip::isVisible());

    // 黄・紫・赤 read as a resistance, then as a capacitance: a new answer
    // from the same bands.
    calculate({{Control::AR_OM_0, 4}, {Control::AR_OM_1, 7}, {Control::AR_OM_2, 2}},
              Control::AR_SUM);
    QLineEdit* fourBand = answer(Control::ANS_AR);
    ASSERT_NE(openTooltip(fourBand), nullptr);
    const QString resistance = QToolTip::text();
    named<QPushButton>(Control::AC_SUM)->click();
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_NE(QToolTip::text(), resistance);
    EXPECT_TRUE(
        QToolTip::text().contains(fourBand->toolTip().section(u'\n', 0, 0).toHtmlEscaped()));
    closeTooltip();

    // The chip's tooltip stays as it is while the five-band answer changes,
    // and closes at once when its own answer is cleared.
    calculate({{Control::CR_OM_0, 1}, {Control::CR_OM_1, 0}, {Control::CR_OM_2, 3}},
              Control::CR_SUM);
    QLineEdit* chip = answer(Control::ANS_CR);
    ASSERT_NE(openTooltip(chip), nullptr);
    const QString chipText = QToolTip::text();
    calculate({{Control::AR5_OM_0, 1}}, Control::AR5_SUM);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), chipText);
    list(Control::CR_OM_2)->setCurrentIndex(4);
    emit list(Control::CR_OM_2)->activated(4);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The tooltip goes the moment the pointer leaves its box, not a moment later.
TEST_F(PartTooltipWindowTest, TheTooltipGoesAsThePointerLeaves)
{
    QLineEdit* box = fiveBandTenKilohms();
    ASSERT_NE(openTooltip(box), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(shownTip(), nullptr);
}

// A click made through the window system, as the user's hand makes it: it
// goes to whatever window lies at that point of the screen. False where the
// platform has no such input (offscreen).
bool clickOnScreen(QPoint global, qreal ratio)
{
    const QPoint device = (QPointF(global) * ratio).toPoint();
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() != u"windows")
        return false;
    SetCursorPos(device.x(), device.y());
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(2, input, sizeof(INPUT)) == 2;
#else
    if (QGuiApplication::platformName() != u"xcb")
        return false;
    const int status =
        QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, QString::number(device.x()),
                                         QString::number(device.y()), u"click"_s, u"1"_s});
    EXPECT_EQ(status, 0) << "xdotool (Debian package xdotool) could not click";
    return status == 0;
#endif
}

// A tooltip that lies over a control lets the pointer through: a click on
// it reaches the control, and a tooltip first opened for another control
// does too once it shows a hint.
TEST_F(PartTooltipWindowTest, AClickReachesTheControlUnderTheTooltip)
{
    QLineEdit* box = fiveBandTenKilohms();
    auto* button = named<QPushButton>(Control::CR_SUM);
    ASSERT_NE(button, nullptr);
    ASSERT_NO_FATAL_FAILURE(bringToMiddle(button));

    QLineEdit* plain = answer(Control::ANS_AR5_RK);
    plain->setToolTip(u"plain"_s);
    ASSERT_NE(openTooltip(plain), nullptr);
    // Opened just above and left of the button, the hint covers part of it
    // (how far below the pointer a tooltip opens differs between Qt
    // releases): the click goes to the middle of the part covered.
    QLabel* tip = openTooltip(box, button->mapToGlobal(QPoint(0, -12)));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QToolTip::text().contains(u"<img"_s));
    const QRect covered =
        tip->frameGeometry() & QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    ASSERT_GE(covered.width(), 3);
    ASSERT_GE(covered.height(), 3);
    const QPoint target = covered.center();
    ASSERT_NE(tip->windowHandle(), nullptr);
    EXPECT_TRUE(tip->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));

    QSignalSpy clicked(button, &QPushButton::clicked);
    if (!clickOnScreen(target, button->devicePixelRatio()))
        return; // offscreen: no window system to route a click
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
}

} // namespace
} // namespace pelquin::ui::test
