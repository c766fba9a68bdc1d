#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tests of cmake/windows_readme.py, which writes the Windows readme from its filled-in
template and the metainfo's releases, on a small metainfo of three releases.

    readme_test.py SOURCE_DIR     (the project's source tree)
"""
import os
import subprocess
import sys
import tempfile
import unicodedata
import unittest

PROJECT = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
README = os.path.join(PROJECT or "", "cmake", "windows_readme.py")

METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <releases>
    <release version="2.0.0" date="2027-03-01">
      <description>
        <p>English first.</p>
        <p xml:lang="ja">
          二番目の版です。
          長い説明が続きます。長い説明が続きます。長い説明が続きます。長い説明が続きます。
        </p>
        <ul><li>An item</li></ul>
        <ul xml:lang="ja"><li>項目その一</li><li>項目その二</li></ul>
      </description>
    </release>
    <release version="1.1.0" date="2026-12-30">
      <description><p>Only in
        English here.</p></description>
    </release>
    <release version="1.0.0" date="2026-12-22"/>
  </releases>
</component>
"""


def width(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


class Readme(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        d = self.tmp.name
        self.template, self.metainfo, self.out = (os.path.join(d, n) for n in
                                                  ("readme.txt", "metainfo.xml", "out.txt"))
        with open(self.metainfo, "w", encoding="utf-8") as f:
            f.write(METAINFO)

    def tearDown(self):
        self.tmp.cleanup()

    def run_with(self, template):
        with open(self.template, "w", encoding="utf-8-sig") as f:
            f.write(template)
        return subprocess.run([sys.executable, README, "--template", self.template,
                               "--metainfo", self.metainfo, "--out", self.out],
                              capture_output=True, text=True)

    def test_history_in_japanese_newest_first_for_notepad(self):
        run = self.run_with("上\n%CHANGES%\n下\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(self.out, "rb") as f:
            raw = f.read()
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"))
        self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
        lines = raw[3:].decode("utf-8").split("\r\n")
        self.assertEqual(lines[0], "上")
        self.assertEqual(lines[-2:], ["下", ""])
        body = lines[1:-2]
        self.assertEqual(body[0], "2.0.0（2027-03-01）")
        # The Japanese paragraph, its source lines joined without a space, folded to fit.
        paragraph = "".join(line[2:] for line in body[1:body.index("  ・項目その一")])
        self.assertEqual(paragraph, "二番目の版です。" + "長い説明が続きます。" * 4)
        self.assertTrue(all(width(line) <= 72 for line in body), body)
        self.assertNotIn("English first.", "".join(body))
        self.assertIn("  ・項目その二", body)
        # A release with no Japanese text keeps its own, one without a description its
        # heading alone.
        self.assertEqual(body[-5:], ["", "1.1.0（2026-12-30）", "  Only in English here.", "",
                                     "1.0.0（2026-12-22）"])

    def test_a_template_without_its_marker_fails(self):
        run = self.run_with("上\n下\n")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("%CHANGES%", run.stderr)


if __name__ == "__main__":
    unittest.main()
