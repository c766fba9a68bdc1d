#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the Windows packages' Japanese readme (お読みください.txt) from its template,
which CMake has already filled with the program's identity, and the change history,
which lives in the AppStream metainfo's <release> entries (newest first, as AppStream
keeps them). The line %CHANGES% of the template becomes one block per release: its
version and date, then each paragraph and list item of its description in Japanese
(the untranslated text where a release has no Japanese one), folded to fit Notepad.
The result is UTF-8 with a byte order mark and Windows line ends, so that Notepad on
every Windows 10 and 11 shows it right.

    windows_readme.py --template FILLED.txt --metainfo METAINFO.xml --out README.txt
"""
import argparse
import sys
import unicodedata
import xml.etree.ElementTree as ET

MARKER = "%CHANGES%"
LANG = "ja"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Columns of a line as Notepad shows it in a Japanese font: full-width characters
# take two.
WIDTH = 72
# Characters a Japanese line does not begin with (the common part of JIS X 4051's rule).
NO_LINE_START = "、。，．・：；？！ー）」』】〕｝〉》％"


def columns(ch):
    return 2 if unicodedata.east_asian_width(ch) in "WF" else 1


def joined(text):
    """The text of an XML element as one line: source line breaks vanish between
    Japanese characters and become a space between others."""
    parts = [p.strip() for p in text.split("\n") if p.strip()]
    out = ""
    for part in parts:
        if out and not (columns(out[-1]) == 2 or columns(part[0]) == 2):
            out += " "
        out += part
    return out


def folded(text, first, rest):
    """Lines of at most WIDTH columns: breaks at a space where there is one, else between
    any two characters except before those that may not start a line."""
    lines, line, width = [], first, len(first)
    for ch in text:
        if width + columns(ch) > WIDTH and ch not in NO_LINE_START and line.strip():
            cut = line.rfind(" ")
            if ch != " " and cut > len(rest) and columns(line[-1]) == 1:
                lines.append(line[:cut])
                line = rest + line[cut + 1:]
            else:
                lines.append(line)
                line = rest
            width = sum(columns(c) for c in line)
            if ch == " ":
                continue
        line += ch
        width += columns(ch)
    lines.append(line)
    return lines


def localised(description):
    """The paragraphs and lists of a description in their order, in Japanese, or the
    untranslated ones when it has none in Japanese."""
    children = list(description)
    lang = LANG if any(c.get(XML_LANG) == LANG for c in children) else None
    return [c for c in children if c.get(XML_LANG) == lang]


def history(metainfo):
    releases = ET.parse(metainfo).getroot().findall("./releases/release")
    if not releases:
        sys.exit(f"windows_readme.py: {metainfo} has no <release>")
    out = []
    for release in releases:
        if out:
            out.append("")
        out.append(f"{release.get('version')}（{release.get('date')}）")
        description = release.find("description")
        for part in localised(description) if description is not None else []:
            if part.tag == "p":
                out += folded(joined(part.text or ""), "  ", "  ")
            for li in part.findall("li"):
                out += folded(joined(li.text or ""), "  ・", "    ")
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(args.template, encoding="utf-8-sig") as f:
        lines = f.read().splitlines()
    if lines.count(MARKER) != 1:
        sys.exit(f"windows_readme.py: {args.template} needs one line {MARKER}")
    at = lines.index(MARKER)
    lines[at:at + 1] = history(args.metainfo)
    with open(args.out, "w", encoding="utf-8-sig", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
