#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes THIRD-PARTY-NOTICES.txt for the Windows packages: what the statically linked
pelquin.exe contains besides Pelquin's own code, under which licences, and where the
source of each part is.

    windows_notices.py --map pelquin.map --qt QT_PREFIX --project-dir BUILD_DIR
                       --title Pelquin --version 0.6.0 --homepage URL
                       [--embedded FILE]... --out THIRD-PARTY-NOTICES.txt

The list comes from the link itself: the linker map names every archive member and
object file that went into the program. Qt's parts are looked up in the attribution
record that scripts/windows-qt.sh keeps with the Qt build (QT_PREFIX/attribution); every
other file from outside the project (the MinGW-w64 and GCC runtime, files compiled into
the program with --embedded) is traced to the Debian package that installed it, whose
copyright file is reproduced. Anything that cannot be traced fails the build.
"""
import argparse
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import textwrap
from collections import OrderedDict


def fail(message):
    sys.exit(f"windows_notices.py: {message}")


def linked_files(map_path):
    """(path, member) for every archive member and object file the link used; member is
    None for an object file named on the command line."""
    members, loads, section = [], [], None
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("Archive member included"):
                section = "members"
                continue
            if line.startswith(("Discarded input sections", "Memory Configuration",
                                "Allocating common symbols", "Linker script and memory map")):
                section = "script" if line.startswith("Linker script") else None
                continue
            if section == "members":
                match = re.match(r"^(\S[^(]*\.a)\(([^()]*)\)", line)
                if match:
                    members.append((match.group(1), match.group(2)))
            elif section == "script" and line.startswith("LOAD "):
                path = line[5:].strip()
                if not path.endswith(".a") and path != "dll stuff":
                    loads.append((path, None))
    if not members:
        fail(f"{map_path} lists no archive members: is it a GNU ld map file?")
    return members + loads


def dpkg_owners(paths):
    """path -> the Debian package that installed it, asked of dpkg once for all of them
    (each question reads dpkg's whole file list)."""
    paths = sorted(set(paths))
    if not paths:
        return {}
    result = subprocess.run(["dpkg-query", "-S", *paths], text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    owners = {}
    for line in result.stdout.splitlines():
        if line.startswith("diversion ") or ": " not in line:
            continue
        package, path = line.split(": ", 1)
        owners[path] = package.split(",")[0].split(":")[0].strip()
    for path in paths:
        if path not in owners:
            fail(f"no Debian package owns {path}")
    return owners


@functools.lru_cache(maxsize=None)
def dpkg_fields(package):
    fmt = "${Version}\\t${source:Package}\\t${source:Version}\\t${Built-Using}\\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fmt, package], check=True, text=True,
                         stdout=subprocess.PIPE).stdout.splitlines()[0]
    version, source, source_version, built_using = out.split("\t")
    return version, source, source_version, built_using


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().replace("\r\n", "\n").rstrip("\n")


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n"


def module_name(rel):
    """The Qt module or plugin an installed file belongs to, as the notices name it:
    lib/libQt6Gui.a -> Qt Gui, plugins/platforms/libqwindows.a -> qwindows (platforms
    plugin). Bundled third-party libraries and the resource and start-up objects of a
    module give None: the former have notices of their own, the latter are their module."""
    parts = rel.split(os.sep)
    if "objects-Release" in parts:
        return None
    match = re.match(r"libQt6(\w+)\.a$", parts[-1])
    if match:
        return None if match.group(1).startswith("Bundled") else f"Qt {match.group(1)}"
    match = re.match(r"lib(\w+)\.a$", parts[-1])
    if match and parts[0] == "plugins" and len(parts) == 3:
        return f"{match.group(1)} ({parts[1]} plugin)"
    fail(f"cannot tell which part of Qt {rel} is")


def spdx_ids(expression):
    """The licences and exceptions an SPDX expression names: "(MIT OR Apache-2.0) AND
    GPL-2.0-only WITH Bison-exception-2.2" gives all four."""
    return [t for t in re.split(r"[\s()]+", expression or "")
            if t and t not in ("AND", "OR", "WITH")]


def licence_texts(attribution, json_path, entry):
    """The licence text files of an attribution entry: the files it names beside its
    json; an entry that names none (Qt 6.8 gives some by their SPDX id alone) has the
    text of each licence of its LicenseId in Qt's LICENSES folder. Code placed in the
    public domain without a licence (Qt 6.4's md4, md5 and sha1) has none: its
    copyright line is the dedication. Any other entry with no text fails, since the
    program would ship code without its licence."""
    names = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
    names = [names] if isinstance(names, str) else names
    if names:
        paths = [os.path.normpath(os.path.join(os.path.dirname(json_path), n)) for n in names]
    else:
        paths = [os.path.join(attribution, "LICENSES", f"{i}.txt")
                 for i in spdx_ids(entry.get("LicenseId"))]
        if not paths and entry.get("License", "").strip().lower() == "public domain":
            return []
        if not paths:
            fail(f"{os.path.relpath(json_path, attribution)} ({entry.get('Id')}) "
                 "names neither a licence file nor an SPDX id")
    for path in paths:
        if not os.path.isfile(path):
            fail(f"the attribution record lacks {path}")
    return paths


def field_lines(value):
    """The lines of an attribution field: Qt 6.4 writes a text with line breaks in it, Qt
    6.8 also a list of texts ("Copyright": ["Copyright (c) 2007 A", "Copyright (c) 2010
    B"]), each of which may hold line breaks too."""
    items = value if isinstance(value, list) else [value]
    return [line.strip() for item in items for line in str(item).strip().splitlines()
            if line.strip()]


def source_files(attribution):
    """The Debian source package kept with the Qt build: (its .dsc, the files it lists)."""
    folder = os.path.join(attribution, "source")
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    dscs = [n for n in names if n.endswith(".dsc")]
    if len(dscs) != 1:
        fail(f"{folder} does not hold one Debian source package (rebuild Qt with "
             "scripts/windows-qt.sh)")
    return dscs[0], [n for n in names if n != dscs[0]]


def wrapped(text, first="", rest="  "):
    return "\n".join(textwrap.wrap(text, width=78, initial_indent=first, subsequent_indent=rest,
                                    break_long_words=False, break_on_hyphens=False))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--map", required=True)
    parser.add_argument("--qt", required=True)
    parser.add_argument("--project-dir", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--homepage", required=True)
    parser.add_argument("--embedded", action="append", default=[])
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    qt = os.path.realpath(args.qt)
    project = os.path.realpath(args.project_dir)
    attribution = os.path.join(qt, "attribution")
    if not os.path.isfile(os.path.join(attribution, "objects.tsv")):
        fail(f"{qt} has no attribution record (rebuild it with scripts/windows-qt.sh)")

    record = {}
    with open(os.path.join(attribution, "objects.tsv"), encoding="utf-8") as f:
        for line in f:
            rel, member, json_rel, entry_id = line.rstrip("\n").split("\t")
            record.setdefault((rel, member), []).append((json_rel, entry_id))

    qt_modules, qt_entries, packages = OrderedDict(), OrderedDict(), OrderedDict()
    unknown_qt, system_files = [], []
    for path, member in linked_files(args.map):
        # Relative paths are the project's own, made in its build tree.
        real = os.path.realpath(path)
        if not os.path.isabs(path) or real == project or real.startswith(project + os.sep):
            continue
        if real.startswith(qt + os.sep):
            rel = os.path.relpath(real, qt)
            module = module_name(rel)
            if module:
                qt_modules.setdefault(module, None)
            key = (rel, member or "-")
            if key not in record:
                unknown_qt.append(f"{rel}({key[1]})")
            for json_rel, entry_id in record.get(key, []):
                if json_rel != "-":
                    qt_entries.setdefault((json_rel, entry_id), None)
            continue
        system_files.append(real)
    system_files += [os.path.realpath(path) for path in args.embedded]
    owners = dpkg_owners(system_files)
    for real in system_files:
        packages.setdefault(owners[real], OrderedDict())[os.path.basename(real)] = None
    if unknown_qt:
        fail("the attribution record knows nothing of " + ", ".join(sorted(set(unknown_qt))))
    if not qt_modules:
        fail(f"the map names nothing from Qt in {qt}")

    with open(os.path.join(attribution, "source-package.txt"), encoding="utf-8") as f:
        qt_source, qt_source_version = f.read().split()
    options = read_text(os.path.join(attribution, "configure-options.txt"))
    release_path = os.path.join(attribution, "source-release.txt")
    if not os.path.isfile(release_path):
        fail(f"{qt} does not say which Debian release its source came from "
             "(rebuild it with scripts/windows-qt.sh)")
    qt_release = read_text(release_path)
    qt_dsc, qt_dsc_files = source_files(attribution)
    qt_version = qt_source_version.split("+")[0].split("-")[0]

    given = {}  # licence text digest -> the part it was first given for

    def licence_block(part, label, text):
        digest = hashlib.sha256(text.encode()).hexdigest()
        if digest in given:
            return f"{label}: the same text as for {given[digest]} above.\n"
        given[digest] = part
        return f"{label}:\n\n{text}\n"

    out = []
    title = f"{args.title} {args.version} for Windows: third-party notices"
    out.append(heading(title, "="))
    out.append(
        f"pelquin.exe is one statically linked program. Besides {args.title}'s own code,\n"
        "which is free software under the GNU General Public License, version 3 or any\n"
        "later version (COPYING.txt), it contains the parts listed here, each under its\n"
        "own licence. The list is taken from the link of this very program.\n")

    out.append(heading("Where the source is", "-"))
    out.append(f"- {args.title} {args.version}: {args.homepage}\n"
               f"  Its scripts/windows-package.sh builds this program and these packages.\n")
    out.append(
        wrapped(f"Qt {qt_version} (qtbase): Debian's source package {qt_source}, version "
                f"{qt_source_version}, from {qt_release}, with Debian's patches. It is "
                "published beside this release's packages as Debian gave it, its sums in "
                "SHA256SUMS:", "- ") + "\n"
        + "".join(f"    {name}\n" for name in [qt_dsc] + qt_dsc_files)
        + wrapped(f"dpkg-source -x {qt_dsc} unpacks it and applies the patches. While "
                  f"{qt_release} still carries that version, its archive gives the same "
                  "files with:", "  ") + "\n"
        + f"    apt-get source {qt_source}={qt_source_version}\n"
        + "  Pelquin's scripts/windows-qt.sh configured it with\n"
        + wrapped(options, "    ", "    ") + "\n")
    for package, files in packages.items():
        version, source, source_version, built_using = dpkg_fields(package)
        line = (f"{', '.join(sorted(files))}: from Debian's package {package} {version}, "
                f"source package {source} {source_version or version}")
        if built_using:
            line += f", built using {built_using}"
        out.append(wrapped(line + ".", "- ") + "\n")

    out.append(heading(f"Qt {qt_version}", "-"))
    out.append(wrapped("Parts linked: " + ", ".join(sorted(qt_modules)) + ".") + "\n")
    out.append("Copyright (C) The Qt Company Ltd. and other contributors.\n"
               "Qt is offered under the GNU Lesser General Public License, version 3\n"
               "(LGPL-3.0-only), the GNU General Public License, version 2 or 3, or a\n"
               f"commercial licence; {args.title} uses it under the LGPL-3.0-only, whose\n"
               "text follows (it adds to the GNU GPL version 3 in COPYING.txt). As the\n"
               "LGPL asks of a statically linked program, the complete source of this\n"
               "program and of Qt is available as described above, so the program can\n"
               "be rebuilt with a modified Qt.\n")
    out.append(licence_block("Qt", "GNU Lesser General Public License, version 3",
                             read_text(os.path.join(attribution, "LICENSES", "LGPL-3.0-only.txt"))))

    out.append(heading("Third-party code inside Qt", "-"))
    for json_rel, entry_id in sorted(qt_entries):
        json_path = os.path.join(attribution, json_rel)
        with open(json_path, encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)
        data = data if isinstance(data, list) else [data]
        entry = next((e for e in data if e.get("Id", "") == entry_id), None)
        if entry is None:
            fail(f"{json_rel} has no entry {entry_id}")
        name = entry.get("Name", entry_id)
        if entry.get("Version"):
            name += f" {entry['Version']}"
        out.append(heading(name, "~"))
        for field, label in (("QtUsage", "Use"), ("Homepage", "Home page"),
                             ("License", "Licence"), ("LicenseId", "SPDX"),
                             ("Copyright", "Copyright")):
            lines = field_lines(entry.get(field) or "")
            if lines:
                out.append(f"{label}: " + "\n    ".join(lines))
        out.append(f"Attribution: {json_rel} in Qt's source\n")
        texts = licence_texts(attribution, json_path, entry)
        if not texts:
            out.append("Licence text: none; placed in the public domain, as its copyright\n"
                       "line says.\n")
        for path in texts:
            label = f"Licence text ({os.path.basename(path)})"
            out.append(licence_block(name, label, read_text(path)))

    for package, files in packages.items():
        version, source, source_version, _ = dpkg_fields(package)
        out.append(heading(f"Debian's package {package}", "-"))
        out.append(wrapped(f"In pelquin.exe: {', '.join(sorted(files))}.") + "\n")
        out.append(f"Version {version}, source package {source}. Its copyright file, as\n"
                   "Debian ships it:\n")
        copyright_path = f"/usr/share/doc/{package}/copyright"
        if not os.path.isfile(copyright_path):
            fail(f"{package} has no {copyright_path}")
        out.append(licence_block(f"Debian's package {package}", "Copyright file",
                                 read_text(copyright_path)))

    text = "\n".join(out).rstrip("\n") + "\n"
    with open(args.out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
