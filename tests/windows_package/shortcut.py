#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints what a Windows shortcut (.lnk, the Shell Link format [MS-SHLLINK]) points at,
one "name=value" line each: target (the local base path), id_list (the same path as the
shell's item list names it), arguments, working_dir, icon_location and icon_index. Fails
on a file that is not a shell link.

The local base path is in the ANSI code page unless the writer adds its Unicode twin; Wine
does not, so a name outside the code page shows there as "?". The item list always holds
each name in UTF-16 too, and the shell follows it first: id_list is the path it gives.

    shortcut.py FILE.lnk
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")
HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("latin-1")


def id_list_path(items):
    """The path of an item list that starts at the computer: a drive item, then one item
    per folder or file, each with its long name in UTF-16 just before its last word (the
    offset of its extension block) and the NUL that ends it."""
    parts, at = [], 0
    while at + 2 <= len(items):
        size = struct.unpack_from("<H", items, at)[0]
        if size == 0:
            break
        item = items[at:at + size]
        kind = item[2] & 0x70
        if kind == 0x20:  # a drive: "C:\\" in ANSI
            parts.append(item[3:item.index(b"\0", 3)].decode("latin-1").rstrip("\\"))
        elif kind == 0x30:  # a folder or a file
            end = size - 4
            start = end
            while start >= 2 and item[start - 2:start] != b"\0\0":
                start -= 2
            parts.append(item[start:end].decode("utf-16-le"))
        at += size
    return "\\".join(parts)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: shortcut.py FILE.lnk")
    data = open(sys.argv[1], "rb").read()
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE \
            or data[4:20] != LINK_CLSID:
        sys.exit(f"{sys.argv[1]} is not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    icon_index = struct.unpack_from("<i", data, 0x38)[0]
    at = HEADER_SIZE
    id_list = ""
    if flags & HAS_ID_LIST:
        size = struct.unpack_from("<H", data, at)[0]
        id_list = id_list_path(data[at + 2:at + 2 + size])
        at += 2 + size

    target = ""
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags, _, base_offset = struct.unpack_from("<5I", data, at)
        if info_flags & 0x1:  # VolumeIDAndLocalBasePath
            if header_size >= 0x24:
                unicode_offset = struct.unpack_from("<I", data, at + 0x1C)[0]
                target = c_string(data, at + unicode_offset, True)
            else:
                target = c_string(data, at + base_offset, False)
        at += size

    strings = {}
    wide = bool(flags & IS_UNICODE)
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative_path"),
                       (HAS_WORKING_DIR, "working_dir"), (HAS_ARGUMENTS, "arguments"),
                       (HAS_ICON_LOCATION, "icon_location")):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            width = 2 if wide else 1
            raw = data[at:at + count * width]
            # Some writers count a closing NUL in the length.
            strings[name] = raw.decode("utf-16-le" if wide else "latin-1").rstrip("\0")
            at += count * width

    print(f"target={target}")
    print(f"id_list={id_list}")
    for name in ("arguments", "working_dir", "icon_location"):
        print(f"{name}={strings.get(name, '')}")
    print(f"icon_index={icon_index}")


if __name__ == "__main__":
    main()
