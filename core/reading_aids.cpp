// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading_aids.h"

#include "colour_tables.h"
#include "e_series.h"
#include "hint_words.h"
#include "notations.h"
#include "spoken_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelquin {

namespace {

using namespace hint_words;

constexpr std::array<std::string_view, 10> kMultipliers{
    "1", "10", "100", "1K", "10K", "100K", "1M", "10M", "100M", "1G",
};

// The digit colours most often taken for each other, as digit pairs.
constexpr std::array<std::pair<int, int>, 5> kConfusedDigits{{
    {1, 2}, // brown/red: red darkens towards brown, the more so to red-weak (protan) eyes
    {2, 3}, // red/orange: neighbours in hue, alike under warm light
    {8, 9}, // grey/white: pale and close in lightness on a light body
    {6, 7}, // blue/violet: close in hue, alike under poor light
    {1, 5}, // green/brown: the commonest pair of green-weak (deutan) colour vision,
            // which about 1 man in 20 in Japan has
}};

std::string joined(const std::vector<std::string_view>& names, std::string_view separator)
{
    std::string out;
    for (std::string_view name : names) {
        if (!out.empty())
            out += separator;
        out += name;
    }
    return out;
}

// The colour of a digit band without its digit: "茶" for "茶 1".
std::string_view colourName(int digit)
{
    const std::string_view text = kDigitColours[static_cast<std::size_t>(digit)].text;
    return text.substr(0, text.find(' '));
}

// The digit a tolerance colour stands for when it sits at the digit end.
std::optional<int> digitOfColour(std::string_view colour)
{
    for (const DigitColour& row : kDigitColours)
        if (colourName(row.digit) == colour)
            return row.digit;
    return std::nullopt;
}

std::string colourList(std::span<const int> bands)
{
    std::string out;
    for (const int digit : bands) {
        if (!out.empty())
            out += kColourSeparator;
        out += colourName(digit);
    }
    return out;
}

// "±5％", "±0.25％" from hundredths of a percent.
std::string percentText(int hundredths)
{
    return "±" + numberText({static_cast<std::uint64_t>(hundredths), -2}) + "％";
}

// Whether the tolerance band stands for picofarads rather than a percentage:
// on a capacitance below 10ｐＦ, for the rows that say so.
bool inPicofarads(const ToleranceColour& row, DecimalValue value, Measure measure)
{
    return row.picofaradsBelowTen && measure == Measure::Capacitance && value.significand != 0 &&
           leadingOrder(value) < 1;
}

// The range a tolerance band stands for on the value: "±5％", "±0.5ｐＦ".
std::string toleranceText(const ToleranceColour& row, DecimalValue value, Measure measure)
{
    if (inPicofarads(row, value, measure))
        return "±" + numberText({static_cast<std::uint64_t>(row.hundredths), -2}) +
               std::string(kPicoFarad);
    return percentText(row.hundredths);
}

// Whether a capacitance is one that small capacitors are made in below 10ｐＦ:
// any multiple of 0.1ｐＦ. IEC 60063's series step in proportion to the value,
// as tolerances in percent do; below 10ｐＦ the tolerances are absolute
// (±0.1ｐＦ to ±0.5ｐＦ, IEC 60062's B, C and D) and so are the steps that
// makers offer: C0G ranges run through every value from 1ｐＦ to 9.1ｐＦ, with
// values such as 2.3ｐＦ among them, and the capacitor code's multiplier 9 is
// there to write 1.0ｐＦ to 9.9ｐＦ. The whole picofarads 4ｐＦ to 9ｐＦ, which
// no E-series holds, are as standard there as 4.7ｐＦ.
bool inPicofaradSteps(DecimalValue value, Measure measure)
{
    return measure == Measure::Capacitance && value.significand != 0 && leadingOrder(value) < 1 &&
           normalised(value).exponent >= -1;
}

// The series a reading should be in, and why, worded to go before the
// series' names: the tolerance picked, else the series usual for the marking.
struct Expected
{
    const ESeries* series;
    std::string why;
};

Expected expectedSeries(const ToleranceColour* tolerance, std::string_view rankLetter,
                        std::string_view usualSeries, std::string_view marking)
{
    if (tolerance)
        return {&seriesForTolerance(tolerance->hundredths), std::string(kTolerance) +
                                                                percentText(tolerance->hundredths) +
                                                                std::string(kUsedAt)};
    if (!rankLetter.empty()) {
        const std::string rank = std::string(kRank) + std::string(rankLetter);
        for (const ToleranceColour& row : kToleranceColours)
            if (row.code.starts_with(rankLetter))
                return {&seriesForTolerance(row.hundredths),
                        rank + "（" + percentText(row.hundredths) + "）" + std::string(kUsedAt)};
        // N (±30 %) and Z (+80/−20 %) are wider than any tolerance colour.
        return {&kESeries[0], rank + std::string(kUsedAt)};
    }
    return {&seriesNamed(usualSeries), std::string(marking) + std::string(kUsualFor)};
}

// The series a band reading should be in: the tolerance band's, unless it
// stands for picofarads; else a capacitor's rank code, which says nothing of a
// resistance; else the series usual for the marking.
Expected expectedForBands(std::size_t digitBands, DecimalValue value, Measure measure,
                          const ToleranceColour* tolerance, std::string_view rankItem)
{
    const bool fourBand = digitBands == 2;
    const std::optional<std::string> rank =
        measure == Measure::Capacitance ? rankCode(rankItem) : std::nullopt;
    return expectedSeries(tolerance && !inPicofarads(*tolerance, value, measure) ? tolerance
                                                                                 : nullptr,
                          rank ? std::string_view(*rank).substr(0, 1) : std::string_view(),
                          fourBand ? "E24" : "E96", fourBand ? kFourBands : kFiveBands);
}

// Whether a band reading is a standard value: one its expected series, or E24
// beside a finer one, holds. (Readings below 10ｐＦ never come here: they
// start with a black band, and black is no tolerance colour, so neither end
// of a reading read both ways is one of them.)
bool isStandard(std::size_t digitBands, DecimalValue value, Measure measure,
                const ToleranceColour* tolerance, std::string_view rankItem)
{
    const Expected expected = expectedForBands(digitBands, value, measure, tolerance, rankItem);
    return value.significand != 0 && inAny(stockFor(*expected.series), value);
}

// The answer lines, each with its text for the eye.
class Lines
{
public:
    void add(std::string line)
    {
        if (!m_text.empty())
            m_text += '\n';
        m_text += line;
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

void addSeriesLine(Lines& lines, DecimalValue value, Measure measure)
{
    if (value.significand == 0 && measure == Measure::Resistance) {
        lines.add(std::string(kJumperLine));
        return;
    }
    const std::vector<std::string_view> names = seriesHolding(value);
    if (names.empty())
        lines.add(std::string(inPicofaradSteps(value, measure) ? kNoSeriesBelowTenPicofarads
                                                               : kNoSeriesLine));
    else
        lines.add(std::string(kSeriesLine) + joined(names, kSeriesSeparator));
}

// The usual marking of the same value, and why the picked one is not it.
void addUsualLine(Lines& lines, const std::optional<std::string>& usual, std::string_view why)
{
    lines.add(usual ? std::string(kUsualLine) + *usual + std::string(kUsualEnd) + "（" +
                          std::string(why) + "）"
                    : std::string(why));
}

void addNearestLine(Lines& lines, const Expected& expected,
                    const std::vector<const ESeries*>& stock, DecimalValue value, Measure measure)
{
    std::vector<std::string_view> names;
    for (const ESeries* series : stock)
        names.push_back(series->name);
    const auto [low, high] = nearestValues(stock, value);
    lines.add(expected.why + " " + joined(names, kColourSeparator) + std::string(kNearestLine) +
              valueText(low, measure) + std::string(kNearestAnd) + valueText(high, measure));
}

// The marking a hint is about, so that the other markings leave it out.
enum class Marking
{
    FourBand,
    FiveBand,
    ThreeChar,
    FourChar,
};

// A capacitance in its neighbouring units, each only where one would write
// the number so, from 0.01 up to below 10000: "100ｎＦ = 0.1μＦ",
// "4.7ｎＦ = 4700ｐＦ", but no "100000ｎＦ" and no "0.001ｎＦ".
void addConversionLine(Lines& lines, DecimalValue value, Measure measure)
{
    const Units& units = unitsOf(measure);
    const auto range = static_cast<int>(unitRangeOf(leadingOrder(value)));
    std::string line = valueText(value, measure);
    bool converted = false;
    for (const int other : {range - 1, range + 1}) {
        if (other < 0 || other >= static_cast<int>(units.size()))
            continue;
        const DecimalValue number{value.significand, value.exponent - 3 * other};
        const int order = leadingOrder(number);
        if (order < -2 || order > 3)
            continue;
        line += std::string(kEquals) + numberText(number) +
                std::string(units[static_cast<std::size_t>(other)]);
        converted = true;
    }
    if (converted)
        lines.add(line);
}

// The same value in the markings other than `own`, or for a capacitance in
// the neighbouring units and the capacitor code.
void addOtherMarkings(Lines& lines, DecimalValue value, Measure measure, Marking own)
{
    if (value.significand == 0)
        return;
    if (measure == Measure::Capacitance) {
        addConversionLine(lines, value, measure);
        if (const auto code = capacitorCodeFor(value))
            lines.add(std::string(kCapacitorCodeLine) + *code);
        return;
    }
    std::string bands;
    for (const int count : {2, 3}) {
        if (own == (count == 2 ? Marking::FourBand : Marking::FiveBand))
            continue;
        if (const auto digits = bandsFor(value, count)) {
            if (!bands.empty())
                bands += kMarkingSeparator;
            bands += std::string(count == 2 ? kFourBands : kFiveBands) + " " + colourList(*digits);
        }
    }
    if (!bands.empty())
        lines.add(std::string(kBandsLine) + bands);
    std::string chips;
    for (const int length : {3, 4}) {
        if (own == (length == 3 ? Marking::ThreeChar : Marking::FourChar))
            continue;
        if (const auto code = chipCodeFor(value, length)) {
            if (!chips.empty())
                chips += kMarkingSeparator;
            chips += *code;
        }
    }
    if (const auto code = eia96CodeFor(value)) {
        if (!chips.empty())
            chips += kMarkingSeparator;
        chips += std::string(kEia96) + *code;
    }
    if (!chips.empty())
        lines.add(std::string(kChipsLine) + chips);
}

// The tolerance range: the value ∓ the percentage, or ∓ the picofarads of a
// row that stands for picofarads below 10ｐＦ.
void addRangeLine(Lines& lines, DecimalValue value, Measure measure, const ToleranceColour& row)
{
    if (value.significand == 0)
        return;
    const auto t = static_cast<std::uint64_t>(row.hundredths);
    DecimalValue low{value.significand * (10000 - t), value.exponent - 4};
    DecimalValue high{value.significand * (10000 + t), value.exponent - 4};
    if (inPicofarads(row, value, measure)) {
        // value ∓ t / 100 ｐＦ, both at the exponent of the finer of the two
        const DecimalValue v = normalised(value);
        const int exponent = std::min(v.exponent, -2);
        const std::uint64_t at = v.significand * powerOfTen(v.exponent - exponent);
        const std::uint64_t step = t * powerOfTen(-2 - exponent);
        low = {at - step, exponent};
        high = {at + step, exponent};
    }
    lines.add(std::string(kRangeLine) + toleranceText(row, value, measure) + "：" +
              valueText(low, measure) + std::string(kRangeSeparator) + valueText(high, measure));
}

void addMisreadings(Lines& lines, std::span<const int> bands, Measure measure,
                    const std::vector<const ESeries*>& stock)
{
    struct Candidate
    {
        std::size_t coarsest;
        std::size_t band;
        int digit;
        DecimalValue value;
    };
    std::vector<Candidate> found;
    std::vector<int> swapped(bands.begin(), bands.end());
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        for (const auto& [a, b] : kConfusedDigits) {
            if (bands[i] != a && bands[i] != b)
                continue;
            swapped[i] = bands[i] == a ? b : a;
            const DecimalValue value = bandValue(swapped);
            if (inAny(stock, value)) {
                std::size_t coarsest = 0;
                while (!inSeries(kESeries[coarsest], value))
                    ++coarsest;
                found.push_back({coarsest, i, swapped[i], value});
            }
            swapped[i] = bands[i];
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
        return x.coarsest < y.coarsest;
    });
    for (const Candidate& c : found)
        lines.add(std::string(kMisreadingLine) + std::string(kBandOrdinals[c.band]) +
                  std::string(kMisreadingBand) + std::string(colourName(c.digit)) +
                  std::string(kMisreadingIf) + valueText(c.value, measure) + "（" +
                  joined(seriesHolding(c.value), kSeriesSeparator) + "）");
}

// The part with its digit bands, its multiplier band and its tolerance band,
// and what is written beneath them.
BandedPart bandedPart(std::span<const int> bands, const ToleranceColour* tolerance, Measure measure)
{
    BandedPart part{bands.size() == 3 ? BandedPart::Body::CarbonFilm : BandedPart::Body::MetalFilm,
                    {},
                    tolerance ? tolerance->colour : std::string_view()};
    for (const int digit : bands) {
        part.bands.push_back(colourName(digit));
        part.digits.emplace_back(1, static_cast<char>('0' + digit));
    }
    if (tolerance)
        part.toleranceText = toleranceText(*tolerance, bandValue(bands), measure);
    return part;
}

// The working: each digit band with its digit, then the multiplier.
std::string bandWorking(std::span<const int> bands, Measure measure)
{
    std::string working;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        working += colourName(bands[i]);
        working += static_cast<char>('0' + bands[i]);
        working += kColourSeparator;
    }
    working += colourName(bands.back());
    working += kTimes;
    working += kMultipliers[static_cast<std::size_t>(bands.back())];
    return working + std::string(kEquals) + valueText(bandValue(bands), measure);
}

// The value the same bands give from the other end, where the tolerance band
// comes first and must be a digit colour, and the first band becomes the
// tolerance band; nothing when that reads the same value. Where only one of
// the two readings is a standard value for its own tolerance band, that one
// is the likelier.
void addOtherEnd(Lines& lines, Hint& hint, std::span<const int> bands, Measure measure,
                 const ToleranceColour* tolerance, std::string_view rankItem)
{
    const std::optional<int> otherFirst =
        tolerance ? digitOfColour(tolerance->colour) : std::nullopt;
    const ToleranceColour* firstAsTolerance = toleranceRow(colourName(bands[0]));
    if (!otherFirst || !firstAsTolerance)
        return;
    std::vector<int> other{*otherFirst};
    for (std::size_t i = bands.size() - 1; i >= 1; --i)
        other.push_back(bands[i]);
    const DecimalValue value = bandValue(bands);
    const DecimalValue otherValue = bandValue(other);
    if (compare(value, otherValue) == 0)
        return;
    const std::vector<std::string_view> otherSeries = seriesHolding(otherValue);
    lines.add(
        std::string(kOtherEndLine) + valueText(otherValue, measure) + "（" +
        (otherSeries.empty() ? std::string(kNoSeries) : joined(otherSeries, kSeriesSeparator)) +
        "）");
    const std::size_t digitBands = bands.size() - 1;
    const bool thisStandard = isStandard(digitBands, value, measure, tolerance, rankItem);
    if (thisStandard != isStandard(digitBands, otherValue, measure, firstAsTolerance, rankItem))
        lines.add(std::string(thisStandard ? kThisWayLikelier : kOtherWayLikelier));
    hint.turned = bandedPart(other, firstAsTolerance, measure);
}

} // namespace

Hint bandHint(std::span<const int> bands, Measure measure, std::string_view toleranceColour,
              std::string_view rankItem)
{
    const bool fourBand = bands.size() == 3;
    const DecimalValue value = bandValue(bands);
    const ToleranceColour* tolerance = toleranceRow(toleranceColour);
    Lines lines;
    lines.add(bandWorking(bands, measure));
    addSeriesLine(lines, value, measure);
    if (bands[0] == 0 && value.significand != 0) {
        const std::optional<std::vector<int>> usual = bandsFor(value, fourBand ? 2 : 3);
        addUsualLine(lines, usual ? std::optional<std::string>(colourList(*usual)) : std::nullopt,
                     kNoBlackFirst);
    }
    if (tolerance)
        addRangeLine(lines, value, measure, *tolerance);

    if (value.significand != 0) {
        const Expected expected =
            expectedForBands(bands.size() - 1, value, measure, tolerance, rankItem);
        const std::vector<const ESeries*> stock = stockFor(*expected.series);
        if (!inAny(stock, value) && !inPicofaradSteps(value, measure)) {
            addNearestLine(lines, expected, stock, value, measure);
            addMisreadings(lines, bands, measure, stock);
        }
    }

    Hint hint;
    hint.part = bandedPart(bands, tolerance, measure);
    addOtherEnd(lines, hint, bands, measure, tolerance, rankItem);
    addOtherMarkings(lines, value, measure, fourBand ? Marking::FourBand : Marking::FiveBand);
    hint.text = lines.text();
    hint.spoken = spokenText(hint.text);
    return hint;
}

Hint chipHint(std::string_view code)
{
    const int length = static_cast<int>(code.size());
    const std::size_t marker = code.find_first_of("RL");
    DecimalValue value{0, 0};
    std::string working(code);
    working += "：";
    if (marker == std::string_view::npos) {
        for (const char c : code.substr(0, code.size() - 1))
            value.significand = value.significand * 10 + static_cast<std::uint64_t>(c - '0');
        value.exponent = code.back() - '0';
        working += digitsOf(value.significand);
        working += kTimes;
        working += kMultipliers[static_cast<std::size_t>(value.exponent)];
        working += kEquals;
    } else {
        for (std::size_t i = 0; i < code.size(); ++i)
            if (i != marker)
                value.significand =
                    value.significand * 10 + static_cast<std::uint64_t>(code[i] - '0');
        value.exponent = static_cast<int>(marker) - (length - 1);
        if (code[marker] == 'L') {
            value.exponent += 6;
            working += kDecimalL;
        } else {
            working += kDecimalR;
        }
    }
    Lines lines;
    lines.add(working + valueText(value, Measure::Resistance));
    addSeriesLine(lines, value, Measure::Resistance);
    if (value.significand != 0) {
        if (code.front() == '0')
            addUsualLine(lines, chipCodeFor(value, length), kNoLeadingZero);
        const Expected expected = expectedSeries(nullptr, {}, length == 3 ? "E24" : "E96",
                                                 length == 3 ? kThreeChars : kFourChars);
        const std::vector<const ESeries*> stock = stockFor(*expected.series);
        if (!inAny(stock, value))
            addNearestLine(lines, expected, stock, value, Measure::Resistance);
    }
    addOtherMarkings(lines, value, Measure::Resistance,
                     length == 3 ? Marking::ThreeChar : Marking::FourChar);

    Hint hint;
    hint.text = lines.text();
    hint.spoken = spokenText(hint.text);
    hint.part = ChipPart{std::string(code)};
    return hint;
}

} // namespace pelquin
