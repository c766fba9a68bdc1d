// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading_aids.h"

#include "colour_tables.h"
#include "number_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace pelquin {

namespace {

constexpr std::string_view kSeriesLine = "E系列：";
constexpr std::string_view kNoSeriesLine = "E系列：該当なし（読み取りを確認してください）";
constexpr std::string_view kJumperLine = "0Ω：ゼロオーム抵抗（ジャンパー）です";
constexpr std::string_view kRangeLine = "許容差 ";
constexpr std::string_view kRangeSeparator = " 〜 ";
constexpr std::string_view kOtherEndLine = "逆から読むと：";
constexpr std::string_view kNoSeries = "E系列に該当なし";
constexpr std::string_view kThisWayLikelier = "この向きの読みが有力です";
constexpr std::string_view kOtherWayLikelier = "逆から読むほうが有力です";
constexpr std::string_view kMisreadingLine = "見間違いかも：";
constexpr std::string_view kNearestLine = "にない値：近いのは ";
constexpr std::string_view kSeriesSeparator = "、";
constexpr std::string_view kColourSeparator = "・";
constexpr std::string_view kMarkingSeparator = "／";
constexpr std::array<std::string_view, 3> kBandOrdinals{"第１色", "第２色", "第３色"};
constexpr std::array<std::string_view, 10> kMultipliers{
    "1", "10", "100", "1K", "10K", "100K", "1M", "10M", "100M", "1G",
};

// The colour pairs told apart worst: brown/red, red/orange, grey/white and,
// under poor light, blue/violet.
constexpr std::array<std::pair<int, int>, 4> kConfusedDigits{{{1, 2}, {2, 3}, {8, 9}, {6, 7}}};

std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int digitCount(std::uint64_t n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The same value with no trailing zero in its significand: 1.0 and 1.00 are 1.
DecimalValue normal(DecimalValue value)
{
    if (value.significand == 0)
        return {0, 0};
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

// The value as an entry of the series' table and the power of ten it is
// multiplied by; nothing when it has more digits than the series' entries.
std::optional<DecimalValue> asEntry(const ESeries& series, DecimalValue value)
{
    const DecimalValue v = normal(value);
    const int length = digitCount(v.significand);
    if (v.significand == 0 || length > series.digits)
        return std::nullopt;
    const int pad = series.digits - length;
    return DecimalValue{v.significand * powerOfTen(pad), v.exponent - pad};
}

bool inSeries(const ESeries& series, DecimalValue value)
{
    const std::optional<DecimalValue> entry = asEntry(series, value);
    return entry && std::binary_search(series.steps.begin(), series.steps.end(),
                                       static_cast<int>(entry->significand));
}

// The coarsest series holding the value, as its place in kESeries; past the
// end for none.
std::size_t coarsestSeries(DecimalValue value)
{
    std::size_t k = 0;
    while (k < kESeries.size() && !inSeries(kESeries[k], value))
        ++k;
    return k;
}

std::string joined(const std::vector<std::string_view>& names)
{
    std::string out;
    for (std::string_view name : names) {
        if (!out.empty())
            out += kSeriesSeparator;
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

// The series a tolerance in hundredths of a percent calls for (IEC 60063).
const ESeries& seriesForTolerance(int hundredths)
{
    static constexpr std::array<int, 6> kWidest{50, 100, 200, 500, 1000, 2000}; // E192 … E6
    for (std::size_t i = 0; i < kWidest.size(); ++i)
        if (hundredths <= kWidest[i])
            return kESeries[kESeries.size() - 1 - i];
    return kESeries[0];
}

const ESeries& seriesNamed(std::string_view name)
{
    for (const ESeries& series : kESeries)
        if (series.name == name)
            return series;
    return kESeries[0];
}

// "±5％", "±0.25％" from hundredths of a percent.
std::string percentText(int hundredths)
{
    return "±" + numberText({static_cast<std::uint64_t>(hundredths), -2}) + "％";
}

// The series a reading should be in, and why: the tolerance picked, else
// the series usual for the marking.
struct Expected
{
    const ESeries* series;
    std::string why;
};

Expected expectedSeries(std::optional<int> hundredths, std::string_view rankLetter,
                        std::string_view usualSeries, std::string_view marking)
{
    if (hundredths)
        return {&seriesForTolerance(*hundredths), "許容差" + percentText(*hundredths)};
    if (!rankLetter.empty()) {
        for (const ToleranceColour& row : kToleranceColours)
            if (row.code.starts_with(rankLetter))
                return {&seriesForTolerance(row.hundredths),
                        "ランク" + std::string(rankLetter) + "は" + percentText(row.hundredths)};
        // N (±30 %) and Z (+80/−20 %) are wider than any tolerance colour.
        return {&kESeries[0], "ランク" + std::string(rankLetter)};
    }
    return {&seriesNamed(usualSeries), std::string(marking) + "の通例"};
}

// The neighbours of a value that is not in the series, below and above.
std::pair<DecimalValue, DecimalValue> neighbours(const ESeries& series, DecimalValue value)
{
    // As an entry of three digits, which every series' entries scale to.
    const DecimalValue v = normal(value);
    const int pad = 3 - digitCount(v.significand);
    const auto entry = static_cast<int>(v.significand * powerOfTen(pad));
    const int exponent = v.exponent - pad;
    const int scale = static_cast<int>(powerOfTen(3 - series.digits));
    const auto above = std::upper_bound(series.steps.begin(), series.steps.end(), entry / scale);
    const auto below =
        std::lower_bound(series.steps.begin(), series.steps.end(), (entry + scale - 1) / scale);
    const auto make = [&](int step, int shift) {
        return DecimalValue{static_cast<std::uint64_t>(step * scale), exponent + shift};
    };
    const DecimalValue low =
        below == series.steps.begin() ? make(series.steps.back(), -1) : make(*(below - 1), 0);
    const DecimalValue high =
        above == series.steps.end() ? make(series.steps.front(), 1) : make(*above, 0);
    return {low, high};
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

void addSeriesLine(Lines& lines, DecimalValue value, Measure measure)
{
    if (value.significand == 0 && measure == Measure::Resistance) {
        lines.add(std::string(kJumperLine));
        return;
    }
    const std::vector<std::string_view> names = seriesHolding(value);
    lines.add(names.empty() ? std::string(kNoSeriesLine)
                            : std::string(kSeriesLine) + joined(names));
}

void addNearestLine(Lines& lines, const Expected& expected, DecimalValue value, Measure measure)
{
    const auto [low, high] = neighbours(*expected.series, value);
    lines.add(std::string(expected.series->name) + "（" + expected.why + "）" +
              std::string(kNearestLine) + valueText(low, measure) + " と " +
              valueText(high, measure));
}

// The marking a hint is about, so that the other markings leave it out.
enum class Marking
{
    FourBand,
    FiveBand,
    ThreeChar,
    FourChar,
};

// The same value in the markings other than `own`, or for a capacitance the
// other unit and the capacitor code.
void addOtherMarkings(Lines& lines, DecimalValue value, Measure measure, Marking own)
{
    if (value.significand == 0)
        return;
    if (measure == Measure::Capacitance) {
        // The other unit: nanofarads for picofarads, else the next smaller unit.
        const int length = digitCount(normal(value).significand);
        const int order = length - 1 + normal(value).exponent;
        const int range = std::clamp(order / 3, 0, 3);
        static constexpr std::array<std::string_view, 4> units{kPicoFarad, kNanoFarad, kMicroFarad,
                                                               kMilliFarad};
        const int other = range == 0 ? 1 : range == 1 ? 2 : range - 1;
        lines.add(valueText(value, measure) + " = " +
                  numberText({value.significand, value.exponent - 3 * other}) +
                  std::string(units[static_cast<std::size_t>(other)]));
        if (const auto code = chipCodeFor(value, 3))
            lines.add("コンデンサの表示：" + *code);
        return;
    }
    std::string bands;
    for (const int count : {2, 3}) {
        if (own == (count == 2 ? Marking::FourBand : Marking::FiveBand))
            continue;
        if (const auto digits = bandsFor(value, count)) {
            if (!bands.empty())
                bands += kMarkingSeparator;
            bands += (count == 2 ? "4本帯 " : "5本帯 ") + colourList(*digits);
        }
    }
    if (!bands.empty())
        lines.add("色帯：" + bands);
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
        chips += "EIA-96 " + *code;
    }
    if (!chips.empty())
        lines.add("チップ表示：" + chips);
}

// The tolerance range. Below 10ｐＦ the capacitor letters B, C and D (violet,
// blue, green) are ±0.1, ±0.25 and ±0.5ｐＦ, not per cent.
void addRangeLine(Lines& lines, DecimalValue value, Measure measure, int hundredths)
{
    if (value.significand == 0)
        return;
    const auto t = static_cast<std::uint64_t>(hundredths);
    DecimalValue low{value.significand * (10000 - t), value.exponent - 4};
    DecimalValue high{value.significand * (10000 + t), value.exponent - 4};
    std::string tolerance = percentText(hundredths);
    const DecimalValue v = normal(value);
    const bool belowTen = digitCount(v.significand) - 1 + v.exponent < 1;
    if (measure == Measure::Capacitance && belowTen && hundredths <= 50) {
        // value ∓ t / 100 ｐＦ, both at the exponent of the finer of the two
        const int exponent = std::min(v.exponent, -2);
        const std::uint64_t at = v.significand * powerOfTen(v.exponent - exponent);
        const std::uint64_t step = t * powerOfTen(-2 - exponent);
        low = {at - step, exponent};
        high = {at + step, exponent};
        tolerance = "±" + numberText({t, -2}) + std::string(kPicoFarad);
    }
    lines.add(std::string(kRangeLine) + tolerance + "：" + valueText(low, measure) +
              std::string(kRangeSeparator) + valueText(high, measure));
}

void addMisreadings(Lines& lines, std::span<const int> bands, Measure measure,
                    const ESeries& expected)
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
            if (inSeries(expected, value))
                found.push_back({coarsestSeries(value), i, swapped[i], value});
            swapped[i] = bands[i];
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
        return x.coarsest < y.coarsest;
    });
    if (found.size() > 3)
        found.resize(3);
    for (const Candidate& c : found)
        lines.add(std::string(kMisreadingLine) + std::string(kBandOrdinals[c.band]) + "が" +
                  std::string(colourName(c.digit)) + "なら " + valueText(c.value, measure) + "（" +
                  joined(seriesHolding(c.value)) + "）");
}

// The part with its digit bands, its multiplier band and its tolerance band.
BandedPart bandedPart(std::span<const int> bands, std::string_view tolerance)
{
    BandedPart part{bands.size() == 3 ? BandedPart::Body::CarbonFilm : BandedPart::Body::MetalFilm,
                    {},
                    tolerance};
    for (const int digit : bands)
        part.bands.push_back(colourName(digit));
    return part;
}

// The list's own text of a tolerance colour, or the empty text for anything
// else: the drawing keeps a view of it after the edit text has changed.
std::string_view listedTolerance(std::string_view text)
{
    for (const ToleranceColour& row : kToleranceColours)
        if (row.colour == text)
            return row.colour;
    return {};
}

} // namespace

std::vector<std::string_view> seriesHolding(DecimalValue value)
{
    std::vector<std::string_view> names;
    for (const ESeries& series : kESeries)
        if (inSeries(series, value))
            names.push_back(series.name);
    return names;
}

std::optional<std::vector<int>> bandsFor(DecimalValue value, int digitBands)
{
    // The first band is never black on a real part, and the multiplier band
    // goes from ×1 to ×1G.
    const DecimalValue v = normal(value);
    const int length = digitCount(v.significand);
    const int exponent = v.exponent + length - digitBands;
    if (v.significand == 0 || length > digitBands || exponent < 0 || exponent > 9)
        return std::nullopt;
    std::uint64_t digits = v.significand * powerOfTen(digitBands - length);
    std::vector<int> bands(static_cast<std::size_t>(digitBands) + 1);
    for (int i = digitBands - 1; i >= 0; --i) {
        bands[static_cast<std::size_t>(i)] = static_cast<int>(digits % 10);
        digits /= 10;
    }
    bands.back() = exponent;
    return bands;
}

std::optional<std::string> chipCodeFor(DecimalValue value, int length)
{
    const DecimalValue v = normal(value);
    const int digits = length - 1;
    const int count = digitCount(v.significand);
    // Without a point: the digits with a leading non-zero one, then the exponent.
    const int exponent = v.exponent + count - digits;
    if (v.significand != 0 && count <= digits && exponent >= 0 && exponent <= 9)
        return digitsOf(v.significand * powerOfTen(v.exponent - exponent)) +
               static_cast<char>('0' + exponent);
    // With R as the point: the whole part, R, the fraction padded to the length.
    const std::string text = numberText(v);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (whole == "0")
        whole.clear();
    if (static_cast<int>(whole.size() + fraction.size()) > digits)
        return std::nullopt;
    return whole + "R" + fraction +
           std::string(static_cast<std::size_t>(digits) - whole.size() - fraction.size(), '0');
}

std::optional<std::string> eia96CodeFor(DecimalValue value)
{
    const ESeries& e96 = seriesNamed("E96");
    const std::optional<DecimalValue> entry = asEntry(e96, value);
    if (!entry)
        return std::nullopt;
    const auto at =
        std::lower_bound(e96.steps.begin(), e96.steps.end(), static_cast<int>(entry->significand));
    if (at == e96.steps.end() || *at != static_cast<int>(entry->significand))
        return std::nullopt;
    static constexpr std::string_view kLetters = "ZYXABCDEF"; // 10^-3 … 10^5
    const int letter = entry->exponent + 3;
    if (letter < 0 || letter >= static_cast<int>(kLetters.size()))
        return std::nullopt;
    const int number = static_cast<int>(at - e96.steps.begin()) + 1;
    std::string code{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    code += kLetters[static_cast<std::size_t>(letter)];
    return code;
}

std::string spokenText(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kWords{{
        {"KΩ", "キロオーム"},
        {"MΩ", "メガオーム"},
        {"GΩ", "ギガオーム"},
        {"Ω", "オーム"},
        {"ｐＦ", "ピコファラド"},
        {"ｎＦ", "ナノファラド"},
        {"μＦ", "マイクロファラド"},
        {"ｍＦ", "ミリファラド"},
        {"±", "プラスマイナス"},
        {"％", "パーセント"},
        {" 〜 ", "から"},
        {"×", "かける"},
        {" = ", "、イコール "},
        {" → ", "、"},
        {"・", "、"},
        {"／", "、"},
        {"（", "、"},
    }};
    // The bytes a symbol can start with, so that the rest are passed at a glance.
    static constexpr std::array<bool, 256> kStartsWord = [] {
        std::array<bool, 256> starts{};
        for (const auto& entry : kWords)
            starts[static_cast<unsigned char>(entry.first.front())] = true;
        return starts;
    }();
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const char lead = text[i];
        const auto* word = kWords.end();
        if (kStartsWord[static_cast<unsigned char>(lead)])
            word = std::find_if(kWords.begin(), kWords.end(), [&](const auto& entry) {
                return entry.first.front() == lead && text.substr(i).starts_with(entry.first);
            });
        if (word != kWords.end()) {
            out += word->second;
            i += word->first.size();
            continue;
        }
        // A multiplier after a digit, with no unit: "×1K" is a thousand.
        const bool afterDigit = i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
        if (afterDigit && (lead == 'K' || lead == 'M' || lead == 'G')) {
            out += lead == 'K' ? "キロ" : lead == 'M' ? "メガ" : "ギガ";
            ++i;
            continue;
        }
        // Anything else is copied a whole character at a time; a closing
        // parenthesis goes, the opening one having become a pause.
        const auto byte = static_cast<unsigned char>(lead);
        const std::size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        const std::string_view character = text.substr(i, length);
        if (character != "）")
            out += character;
        i += length;
    }
    return out;
}

Hint bandHint(std::span<const int> bands, Measure measure, std::string_view toleranceColour,
              std::string_view rankItem)
{
    const bool fourBand = bands.size() == 3;
    const DecimalValue value = bandValue(bands);
    const std::string_view tolerance = listedTolerance(toleranceColour);
    const std::optional<int> hundredths = toleranceOf(tolerance);
    Lines lines;

    // The working: each digit band with its digit, then the multiplier.
    std::string working;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        working += colourName(bands[i]);
        working += static_cast<char>('0' + bands[i]);
        working += kColourSeparator;
    }
    working += colourName(bands.back());
    working += "×";
    working += kMultipliers[static_cast<std::size_t>(bands.back())];
    lines.add(working + " = " + valueText(value, measure));

    addSeriesLine(lines, value, measure);
    if (hundredths)
        addRangeLine(lines, value, measure, *hundredths);

    if (value.significand != 0) {
        // Below 10ｐＦ violet, blue and green are no percentage: no series follows.
        const DecimalValue v = normal(value);
        const bool absolute = measure == Measure::Capacitance && hundredths && *hundredths <= 50 &&
                              digitCount(v.significand) - 1 + v.exponent < 1;
        const std::optional<std::string> rank = rankCode(rankItem);
        const Expected expected =
            expectedSeries(absolute ? std::nullopt : hundredths,
                           rank ? std::string_view(*rank).substr(0, 1) : std::string_view(),
                           fourBand ? "E24" : "E96", fourBand ? "4本帯" : "5本帯");
        if (!inSeries(*expected.series, value)) {
            addNearestLine(lines, expected, value, measure);
            addMisreadings(lines, bands, measure, *expected.series);
        }
    }

    Hint hint;
    hint.part = bandedPart(bands, tolerance);

    // From the other end the tolerance band comes first and must be a digit
    // colour, and the first band becomes the tolerance band.
    const std::optional<int> otherFirst = digitOfColour(tolerance);
    const std::string_view firstAsTolerance = listedTolerance(colourName(bands[0]));
    if (otherFirst && !firstAsTolerance.empty()) {
        std::vector<int> other{*otherFirst};
        for (std::size_t i = bands.size() - 1; i >= 1; --i)
            other.push_back(bands[i]);
        const DecimalValue otherValue = bandValue(other);
        const std::vector<std::string_view> otherSeries = seriesHolding(otherValue);
        lines.add(std::string(kOtherEndLine) + valueText(otherValue, measure) + "（" +
                  (otherSeries.empty() ? std::string(kNoSeries) : joined(otherSeries)) + "）");
        const bool thisStandard = !seriesHolding(value).empty();
        if (thisStandard != !otherSeries.empty())
            lines.add(std::string(thisStandard ? kThisWayLikelier : kOtherWayLikelier));
        hint.turned = bandedPart(other, firstAsTolerance);
    }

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
        working += "×";
        working += kMultipliers[static_cast<std::size_t>(value.exponent)];
        working += " = ";
    } else {
        for (std::size_t i = 0; i < code.size(); ++i)
            if (i != marker)
                value.significand =
                    value.significand * 10 + static_cast<std::uint64_t>(code[i] - '0');
        value.exponent = static_cast<int>(marker) - (length - 1);
        if (code[marker] == 'L') {
            value.exponent += 6;
            working += "L は小数点で ×1M → ";
        } else {
            working += "R は小数点 → ";
        }
    }
    Lines lines;
    lines.add(working + valueText(value, Measure::Resistance));
    addSeriesLine(lines, value, Measure::Resistance);
    if (value.significand != 0) {
        const Expected expected = expectedSeries(std::nullopt, {}, length == 3 ? "E24" : "E96",
                                                 length == 3 ? "3桁表示" : "4桁表示");
        if (!inSeries(*expected.series, value))
            addNearestLine(lines, expected, value, Measure::Resistance);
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
