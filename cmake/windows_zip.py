#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Packs a folder into a zip that is the same byte for byte wherever and whenever it is made.

The members come in the order of their names (the folder first), each stamped with one
time, SOURCE_DATE_EPOCH's (given as --epoch), with the same permissions whatever the umask
of the build, and with their names in UTF-8, marked as such (bit 11), so that Explorer
reads the Japanese name right.

Usage: windows_zip.py --epoch SECONDS --out ZIP FOLDER (run in FOLDER's parent)
"""

import argparse
import os
import sys
import time
import zipfile


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--epoch", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("folder")
    args = parser.parse_args()

    # A zip's times are local times of 1980 to 2107, kept in 2-second steps.
    stamp = time.gmtime(max(args.epoch, 315532800))[:6]
    names = []
    for root, dirs, files in os.walk(args.folder):
        names.append(root.rstrip("/") + "/")
        names.extend(os.path.join(root, name) for name in files)
        dirs.sort()
    names.sort()

    partial = args.out + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in names:
            member = zipfile.ZipInfo(name, date_time=stamp)
            member.create_system = 3  # Unix, for the permissions below
            if name.endswith("/"):
                member.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(member, b"")
            else:
                member.external_attr = 0o100644 << 16
                member.compress_type = zipfile.ZIP_DEFLATED
                with open(name, "rb") as data:
                    archive.writestr(member, data.read(), compresslevel=9)
    os.replace(partial, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
