// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The readmes and the metainfo quote the hint: each quotation of it must still
// be what the program writes.
//
// A quotation is a text in 「」, in “” or in "" (on one line). It quotes the
// hint when it holds the first three characters of one of the hint's phrases
// (hint_words.h), the full-width colon that ends a line's head or a chip
// code's working ("読み違いの可能性：", "4R7：R は小数点 → 4.7Ω"), or the " = "
// of a working or a conversion ("茶1・黒0・橙×1K = 10KΩ"); one that ends in
// "…" is cut short and quotes no whole text. Such a quotation must appear, as
// it stands, in the hint of some reading the panels accept.

#include "colour_tables.h"
#include "hint_words.h"
#include "reading_aids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pelquin {
namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first `count` UTF-8 characters of `text`.
std::string_view leadingCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int n = 0; n < count && end < text.size(); ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

bool quotesTheHint(std::string_view quote)
{
    if (quote.ends_with("…"))
        return false;
    if (quote.find("：") != std::string_view::npos ||
        quote.find(hint_words::kEquals) != std::string_view::npos)
        return true;
    for (const std::string_view phrase : hint_words::kPhrases)
        if (quote.find(leadingCharacters(phrase, 3)) != std::string_view::npos)
            return true;
    return false;
}

// The quotations of `text` that quote the hint, in their order.
std::vector<std::string> hintQuotes(std::string_view text)
{
    struct Marks
    {
        std::string_view open, close;
        bool oneLine;
    };
    constexpr std::array<Marks, 3> kMarks{
        {{"「", "」", false}, {"“", "”", false}, {"\"", "\"", true}}};
    std::vector<std::string> quotes;
    for (const Marks& marks : kMarks) {
        std::size_t at = 0;
        while ((at = text.find(marks.open, at)) != std::string_view::npos) {
            const std::size_t start = at + marks.open.size();
            const std::size_t end = text.find(marks.close, start);
            if (end == std::string_view::npos)
                break;
            const std::string_view quote = text.substr(start, end - start);
            at = end + marks.close.size();
            if (marks.oneLine && quote.find('\n') != std::string_view::npos) {
                at = end; // the closing mark may open the next quotation
                continue;
            }
            if (quotesTheHint(quote))
                quotes.emplace_back(quote);
        }
    }
    return quotes;
}

TEST(HintQuotesTest, FindsTheQuotationsOfTheHint)
{
    EXPECT_EQ(
        hintQuotes("the working (\"茶1・黒0・橙×1K = 10KΩ\"), the menu (\"終了\")\n"
                   "「読み違いの可能性：」「このユーザーのみ」「4R7：R は小数点 → 4.7Ω」\n"
                   "“逆から読むと”, \"a\nb：\", 「セキュリティ：このファイルは…」「R が小数点：」"),
        (std::vector<std::string>{"読み違いの可能性：", "4R7：R は小数点 → 4.7Ω", "R が小数点：",
                                  "逆から読むと", "茶1・黒0・橙×1K = 10KΩ"}));
}

// Calls `visit` with the hint of each reading the panels accept until it
// returns false.
void eachHint(const std::function<bool(const std::string&)>& visit)
{
    constexpr std::string_view kChipCharacters = "0123456789RL";
    for (const std::size_t length : {3U, 4U}) {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i)
            combinations *= kChipCharacters.size();
        for (std::size_t n = 0; n < combinations; ++n) {
            std::string code;
            for (std::size_t rest = n, i = 0; i < length; ++i, rest /= kChipCharacters.size())
                code += kChipCharacters[rest % kChipCharacters.size()];
            if (code.find_first_of("RL") != code.find_last_of("RL"))
                continue; // one decimal point at most
            if (!visit(chipHint(code).text))
                return;
        }
    }
    std::vector<std::string_view> tolerances{{}};
    for (const ToleranceColour& row : kToleranceColours)
        tolerances.push_back(row.colour);
    for (const Measure measure : {Measure::Resistance, Measure::Capacitance})
        for (const std::string_view tolerance : tolerances)
            for (int n = 0; n < 1000; ++n) {
                const std::array<int, 3> bands{n / 100, n / 10 % 10, n % 10};
                if (!visit(bandHint(bands, measure, tolerance).text))
                    return;
            }
    for (const std::string_view tolerance : tolerances)
        for (int n = 0; n < 10000; ++n) {
            const std::array<int, 4> bands{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            if (!visit(bandHint(bands, Measure::Resistance, tolerance).text))
                return;
        }
}

TEST(HintQuotesTest, EveryQuotationIsWhatTheHintWrites)
{
    const std::string source = PELQUIN_SOURCE_DIR;
    struct Document
    {
        std::string_view path;
        bool quotesTheHint; // the check would be idle if none were found
    };
    const std::array<Document, 4> documents{{
        {"README.md", true},
        {"README.ja.md", true},
        {"resources/org.example.Pelquin.metainfo.xml.in", false},
        {"resources/windows/readme.ja.txt.in", false},
    }};
    struct Quote
    {
        std::string_view document;
        std::string text;
        bool written = false;
    };
    std::vector<Quote> quotes;
    for (const Document& document : documents) {
        const std::string text = readFile(source + "/" + std::string(document.path));
        ASSERT_FALSE(text.empty()) << document.path << " cannot be read";
        const std::vector<std::string> found = hintQuotes(text);
        if (document.quotesTheHint) {
            EXPECT_FALSE(found.empty()) << document.path << " no longer quotes the hint";
        }
        for (const std::string& quote : found)
            quotes.push_back({document.path, quote});
    }

    std::size_t left = quotes.size();
    eachHint([&](const std::string& hint) {
        for (Quote& quote : quotes)
            if (!quote.written && hint.find(quote.text) != std::string::npos) {
                quote.written = true;
                --left;
            }
        return left > 0;
    });
    for (const Quote& quote : quotes)
        EXPECT_TRUE(quote.written)
            << quote.document << " quotes \"" << quote.text << "\", which no hint writes";
}

} // namespace
} // namespace pelquin
