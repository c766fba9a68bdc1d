// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table that the keyboard scripts (scripts/keyboard-picks.sh) read, and
// the check of the control names those scripts use.
//
//   keyboard_table                  writes the table to standard output
//   keyboard_table --check TABLE    fails when TABLE is not what it would write
//   keyboard_table --scripts FILE…  fails on a control or item a script names
//                                   that the control rows do not have
#include "controls.h"
#include "main_form.h"
#include "version_form.h"

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pelquin;

std::string_view sourceName(ItemSource source)
{
    switch (source) {
    case ItemSource::None:
        return "None";
    case ItemSource::DigitColours:
        return "DigitColours";
    case ItemSource::ToleranceColours:
        return "ToleranceColours";
    case ItemSource::RankCodes:
        return "RankCodes";
    case ItemSource::ChipCharacters:
        return "ChipCharacters";
    }
    return "None";
}

void writeBox(std::ostream& out, const QRect& box)
{
    out << '\t' << box.left() << '\t' << box.top() << '\t' << box.width() << '\t' << box.height();
}

std::string table()
{
    std::ostringstream out;
    // Split so that the licence tools read only this file's own header.
    out << "# SPDX-"
           "FileCopyrightText: 2026 The Pelquin developers\n"
           "#\n"
           "# SPDX-"
           "License-Identifier: GPL-3.0-or-later\n"
           "#\n"
           "# Written by keyboard_table (tests/keyboard) from the control rows, the lists'\n"
           "# items and the windows' places; the test keyboard_table_current fails when it\n"
           "# is stale. Fields are separated by tabs, places are in twips.\n"
           "#\n"
           "# control NAME ROW ITEMS LEFT TOP WIDTH HEIGHT: from the main window's client\n"
           "# area below the menu bar, in keyboard order\n";
    for (int row = 0; row < kControlCount; ++row) {
        const ControlRow& control = kControlRows[static_cast<std::size_t>(row)];
        out << "control\t" << control.name << '\t' << row << '\t' << sourceName(control.items);
        writeBox(out, ui::MainForm::controlTwips(control.control));
        out << '\n';
    }
    out << "# item SOURCE PLACE TEXT: in list order\n";
    for (const ItemSource source : {ItemSource::DigitColours, ItemSource::ToleranceColours,
                                    ItemSource::RankCodes, ItemSource::ChipCharacters}) {
        int place = 0;
        for (const ListItem& item : listItems(source))
            out << "item\t" << sourceName(source) << '\t' << place++ << '\t' << item.text << '\n';
    }
    out << "# version NAME LEFT TOP WIDTH HEIGHT: from the version window's client area\n"
           "version\tcmdOK";
    writeBox(out, ui::VersionForm::kOkTwips);
    out << '\n';
    return out.str();
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int checkTable(const std::string& program, const std::string& path)
{
    std::string committed;
    if (!readFile(path, committed)) {
        std::cerr << path << ": cannot be read\n";
        return 1;
    }
    const std::string current = table();
    if (committed == current)
        return 0;
    std::istringstream was(committed);
    std::istringstream is(current);
    std::string wasLine;
    std::string isLine;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(was, wasLine));
        const bool moreNow = static_cast<bool>(std::getline(is, isLine));
        if (more && moreNow && wasLine == isLine)
            continue;
        std::cerr << path << " is stale from line " << line
                  << ":\n  it has:   " << (more ? wasLine : "(its end)")
                  << "\n  it needs: " << (moreNow ? isLine : "(its end)") << '\n';
        break;
    }
    std::cerr << "Write it again with: " << program << " > " << path << '\n';
    return 1;
}

// The word at the start of `text` as the shell reads it: quoted or bare.
std::string shellWord(std::string_view text)
{
    if (!text.empty() && (text.front() == '"' || text.front() == '\''))
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

// A script line without its comment: from a # that starts a word outside quotes.
std::string withoutComment(const std::string& line)
{
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

enum class Wants
{
    AnyControl,
    Button,
    List,
};

bool fits(ControlKind kind, Wants wants)
{
    switch (wants) {
    case Wants::AnyControl:
        return true;
    case Wants::Button:
        return kind == ControlKind::Button;
    case Wants::List:
        return kind == ControlKind::FixedList || kind == ControlKind::TypeableList;
    }
    return false;
}

const ControlRow* rowNamed(std::string_view name)
{
    for (const ControlRow& row : kControlRows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// The helpers of scripts/keyboard-picks.sh that take a control's name first,
// and for a list the text of one of its items second.
std::map<std::string, Wants> keyboardHelpers()
{
    return {{"tab_to", Wants::AnyControl},
            {"push", Wants::Button},
            {"choose", Wants::List},
            {"item_index", Wants::List},
            {"control_index", Wants::AnyControl},
            {"control_twips", Wants::AnyControl}};
}

const std::string kWord = R"re(("[^"]*"|'[^']*'|[^\s;&|()"']+))re";

std::regex callOf(const std::string& helper)
{
    return std::regex("(^|[\\s;&|(])" + helper + "[ \\t]+" + kWord + "([ \\t]+" + kWord + ")?");
}

// A script's own functions that hand their first argument on to a helper as
// the control's name (`tab_to "$1"`, or through `local name=$1`).
void addWrappers(const std::vector<std::string>& lines, std::map<std::string, Wants>& helpers)
{
    static const std::regex start(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\(\)\s*\{)");
    static const std::regex fromFirst(R"(\b([A-Za-z_][A-Za-z0-9_]*)="?\$\{?1\}?"?(\s|;|$))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        if (!std::regex_search(lines[i], match, start) || helpers.count(match[1]))
            continue;
        const std::string function = match[1];
        std::vector<std::string> body{lines[i]};
        for (std::size_t j = i + 1; j < lines.size() && lines[i].find('}') == std::string::npos;
             ++j) {
            body.push_back(lines[j]);
            if (lines[j].starts_with("}"))
                break;
        }
        std::set<std::string> names{"1"};
        for (const std::string& line : body)
            for (std::sregex_iterator it(line.begin(), line.end(), fromFirst), end; it != end; ++it)
                names.insert((*it)[1]);
        for (const auto& [helper, wants] : keyboardHelpers()) {
            const std::regex call = callOf(helper);
            for (const std::string& line : body)
                for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end;
                     ++it) {
                    const std::string word = shellWord((*it)[2].str());
                    for (const std::string& name : names)
                        if (word == "$" + name || word == "${" + name + "}")
                            helpers[function] = wants;
                }
        }
    }
}

// Checks every control name and item text the script at `path` hands to a
// helper; a script that sources the helpers must name some control.
bool checkScript(const std::string& path)
{
    std::string text;
    if (!readFile(path, text)) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(withoutComment(line));
    std::map<std::string, Wants> helpers = keyboardHelpers();
    addWrappers(lines, helpers);

    std::vector<std::pair<std::regex, std::pair<std::string, Wants>>> calls;
    for (const auto& [helper, wants] : helpers)
        calls.push_back({callOf(helper), {helper, wants}});

    bool good = true;
    int named = 0;
    bool sourcesHelpers = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = path + ":" + std::to_string(i + 1) + ": ";
        static const std::regex sourcing(R"((^|\s)(\.|source)\s+\S*keyboard-picks\.sh)");
        if (std::regex_search(line, sourcing))
            sourcesHelpers = true;
        for (const auto& [call, called] : calls) {
            const auto& [helper, wants] = called;
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
                const std::string name = shellWord((*it)[2].str());
                if (name.find('$') != std::string::npos)
                    continue; // a variable: its value is named where the call is
                ++named;
                const ControlRow* row = rowNamed(name);
                if (!row) {
                    std::cerr << where << helper << " names " << name
                              << ", which is no control row\n";
                    good = false;
                    continue;
                }
                if (!fits(row->kind, wants)) {
                    std::cerr << where << helper << " " << name << ": not a "
                              << (wants == Wants::Button ? "button" : "list") << '\n';
                    good = false;
                    continue;
                }
                if (wants != Wants::List || !(*it)[4].matched)
                    continue;
                const std::string item = shellWord((*it)[4].str());
                bool found = false;
                for (const ListItem& listItem : listItems(row->items))
                    found = found || listItem.text == item;
                if (!found) {
                    std::cerr << where << helper << " " << name << ": the list has no item '"
                              << item << "'\n";
                    good = false;
                }
            }
        }
    }
    if (sourcesHelpers && named == 0) {
        std::cerr << path << " sources keyboard-picks.sh but names no control\n";
        good = false;
    }
    if (named > 0)
        std::cout << path << ": " << named << " control names\n";
    return good;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cout << table();
        return 0;
    }
    if (args.size() == 2 && args[0] == "--check")
        return checkTable(argv[0], args[1]);
    if (args.size() >= 2 && args[0] == "--scripts") {
        bool good = true;
        for (std::size_t i = 1; i < args.size(); ++i)
            good = checkScript(args[i]) && good;
        return good ? 0 : 1;
    }
    std::cerr << "usage: keyboard_table [--check TABLE | --scripts FILE...]\n";
    return 2;
}
