#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records, for a finished Qt build, which third-party code went into which installed
library file, so that a program linked against it can name exactly what it contains.

Run by scripts/windows-qt.sh while the Qt build tree still exists:

    windows-qt-attributions.py SOURCE BUILD PREFIX OUT "PACKAGE VERSION" OPTION...

SOURCE is the unpacked qt6-base source, BUILD its Ninja build tree, PREFIX the installed
Qt and OUT the folder to fill (PREFIX/attribution); PACKAGE VERSION names the source
package and the OPTIONs are the configure options. OUT receives:

  - every qt_attribution.json of the source that applies to at least one object file,
    at its path in the source, with the licence files it names beside it;
  - LICENSES/, Qt's own licence texts;
  - objects.tsv, one line per (installed file, archive member, attribution entry):
        lib/libQt6Gui.a <TAB> qgrayraster.c.obj <TAB> src/gui/painting/qt_attribution.json <TAB> grayraster
    The member is "-" for an object file installed on its own (lib/objects-Release/...);
    a member that carries no attribution has one line with "-" for the json and the Id,
    so that every installed member is listed;
  - source-package.txt ("qt6-base 6.4.2+dfsg-10") and configure-options.txt (one line).

An attribution entry covers its "Files" (names beside the json), else its "Path" (a file
or folder relative to the json), else the json's folder. An object file carries the entry
when any file it was built from lies in that scope: its source, every file it included
(from Ninja's dependency log, which also catches .c files included by a .cpp) and, for a
generated source such as a resource file, the inputs of the step that generated it. An
attribution kept by a generator under util/ covers the files that say they were generated
by it. Two members of one archive with the same name are both counted under that name.
"""
import json
import os
import re
import shutil
import subprocess
import sys


def fail(message):
    sys.exit(f"windows-qt-attributions.py: {message}")


def load_entries(path):
    # Qt's attribution files keep line breaks inside strings, which strict JSON refuses.
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def names_of(value):
    """The file names of a field that Qt 6.4 writes as one string separated by spaces
    ("Files": "md4.cpp md4.h") and Qt 6.8 also as a list of names."""
    return value.split() if isinstance(value, str) else [n for v in value for n in v.split()]


def licence_files(entry):
    names = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
    return [names] if isinstance(names, str) else list(names)


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, *args], check=True, text=True,
                          stdout=subprocess.PIPE).stdout


def read_deps(build):
    """Object file (relative to BUILD) -> the files its compilation read."""
    deps, current = {}, None
    for line in ninja(build, "-t", "deps").splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            current = line.split(": #deps", 1)[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip())
    return deps


def query_inputs(build, targets):
    """Target -> the explicit and implicit inputs of the step that makes it (order-only
    ones left out), for every target that is the output of a build step."""
    result = {}
    targets = list(targets)
    for start in range(0, len(targets), 500):
        current = None
        for line in ninja(build, "-t", "query", *targets[start:start + 500]).splitlines():
            stripped = line.strip()
            if not line.startswith(" "):
                current = result.setdefault(stripped[:-1], [])
                reading = False
            elif stripped.startswith("input:"):
                reading = True
            elif stripped.startswith("outputs:"):
                reading = False
            elif reading and stripped and not stripped.startswith("||"):
                current.append(stripped[2:] if stripped.startswith("| ") else stripped)
    return result


def main():
    if len(sys.argv) < 6:
        fail('usage: windows-qt-attributions.py SOURCE BUILD PREFIX OUT "PACKAGE VERSION" OPTION...')
    source, build, prefix, out = (os.path.realpath(p) for p in sys.argv[1:5])
    source_package, options = sys.argv[5], sys.argv[6:]

    # The attribution entries and the source paths each covers.
    entries = []  # (json path relative to SOURCE, entry, [absolute scope paths])
    for folder, dirs, files in os.walk(source):
        dirs[:] = sorted(d for d in dirs if d not in ("debian", ".pc", "tests", "examples"))
        if "qt_attribution.json" not in files:
            continue
        json_path = os.path.join(folder, "qt_attribution.json")
        rel = os.path.relpath(json_path, source)
        for entry in load_entries(json_path):
            if "Files" in entry:
                scope = [os.path.join(folder, name) for name in names_of(entry["Files"])]
            elif "Path" in entry:
                scope = [os.path.join(folder, entry["Path"])]
            else:
                scope = [folder]
            entries.append((rel, entry, [os.path.normpath(p) for p in scope]))
    if not entries:
        fail(f"no qt_attribution.json under {source}")

    deps = read_deps(build)
    if not deps:
        fail(f"Ninja has no dependency log in {build}")
    outputs = {line.rsplit(": ", 1)[0]
               for line in ninja(build, "-t", "targets", "all").splitlines()}

    def absolute(f):
        return os.path.normpath(f if os.path.isabs(f) else os.path.join(build, f))

    def relative(f):
        return os.path.relpath(absolute(f), build)

    # The installed library files and where each was made in the build tree.
    installed = []
    for folder in ("lib", "plugins"):
        for root, dirs, files in os.walk(os.path.join(prefix, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".a", ".obj", ".o")):
                    installed.append(os.path.relpath(os.path.join(root, name), prefix))
    if not installed:
        fail(f"no library files under {prefix}")

    archives = [rel for rel in installed if rel.endswith(".a")]
    for rel in archives:
        if rel not in outputs:
            fail(f"{rel} was installed but the build tree does not make it")
    archive_inputs = query_inputs(build, archives)
    objects_by_suffix = {}
    for obj in deps:
        objects_by_suffix.setdefault(obj.split(".dir/", 1)[-1], []).append(obj)

    members_of = {}
    for rel in installed:
        if rel.endswith(".a"):
            members = [(os.path.basename(o), o) for o in archive_inputs.get(rel, [])
                       if o.endswith((".obj", ".o"))]
            if not members:
                fail(f"the build tree names no objects for {rel}")
        else:
            # lib/objects-Release/Gui_resources_1/.rcc/qrc_qpdf.cpp.obj was built as
            # src/gui/CMakeFiles/Gui_resources_1.dir/.rcc/qrc_qpdf.cpp.obj
            parts = rel.split(os.sep)
            at = parts.index("objects-Release") if "objects-Release" in parts else -1
            if at < 0 or len(parts) < at + 3:
                fail(f"cannot tell where {rel} was built")
            target, inner = parts[at + 1], os.path.join(*parts[at + 2:])
            candidates = [o for o in objects_by_suffix.get(inner, [])
                          if o.endswith(f"{target}.dir/{inner}")]
            if len(candidates) != 1:
                fail(f"cannot tell where {rel} was built ({len(candidates)} candidates)")
            members = [("-", candidates[0])]
        members_of[rel] = members

    # What each object was built from: its dependency log (or, without one, the inputs
    # of its step) and, for each generated file among those, the inputs that made it.
    objects = {obj for members in members_of.values() for _, obj in members}
    without_deps = [o for o in objects if o not in deps]
    direct = dict(deps)
    direct.update(query_inputs(build, without_deps))
    generated = {relative(f) for o in objects for f in direct.get(o, [])
                 if relative(f) in outputs}
    generated_inputs = query_inputs(build, sorted(generated))

    def files_of(obj):
        found = [absolute(f) for f in direct.get(obj, [])]
        for f in list(found):
            found += [absolute(g) for g in generated_inputs.get(relative(f), [])]
        return found

    # A tool under util/ keeps the attribution of the data it turns into source code; the
    # generated file says so ("This file is auto-generated by gradientgen"), and its
    # compilation is what brings that data into a library.
    tools = {rel.split(os.sep)[1]: i for i, (rel, _, _) in enumerate(entries)
             if rel.split(os.sep)[0] == "util"}
    covering = {}

    def entries_of_file(path):
        if path not in covering:
            hits = {i for i, (_, _, scope) in enumerate(entries)
                    if any(path == s or path.startswith(s + os.sep) for s in scope)}
            if tools and path.startswith(source + os.sep) and os.path.isfile(path):
                with open(path, "rb") as f:
                    head = f.read(2048).decode("utf-8", "replace")
                for match in re.finditer(r"auto-generated by (\S+)", head):
                    tool = os.path.basename(match.group(1).rstrip(".!,"))
                    if tool in tools:
                        hits.add(tools[tool])
            covering[path] = hits
        return covering[path]

    rows, used = [], set()
    for rel, members in members_of.items():
        for member, obj in members:
            hits = set()
            for f in files_of(obj):
                hits |= entries_of_file(f)
            if not hits:
                rows.append((rel, member, "-", "-"))
            for i in sorted(hits):
                json_rel, entry, _ = entries[i]
                rows.append((rel, member, json_rel, entry.get("Id", "")))
                used.add(i)

    # Keep what the rows refer to: the attribution files and their licence texts.
    os.makedirs(out, exist_ok=True)
    for i in sorted(used):
        json_rel, entry, _ = entries[i]
        folder = os.path.dirname(json_rel)
        for name in ["qt_attribution.json"] + licence_files(entry):
            src = os.path.normpath(os.path.join(source, folder, name))
            if not os.path.isfile(src):
                fail(f"{json_rel} ({entry.get('Id')}) names {name}, which is missing")
            dst = os.path.join(out, os.path.relpath(src, source))
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(src, dst)
    shutil.copytree(os.path.join(source, "LICENSES"), os.path.join(out, "LICENSES"),
                    dirs_exist_ok=True)
    with open(os.path.join(out, "objects.tsv"), "w", encoding="utf-8") as f:
        for row in sorted(set(rows)):
            f.write("\t".join(row) + "\n")
    with open(os.path.join(out, "source-package.txt"), "w", encoding="utf-8") as f:
        f.write(source_package + "\n")
    with open(os.path.join(out, "configure-options.txt"), "w", encoding="utf-8") as f:
        f.write(" ".join(options) + "\n")
    print(f"windows-qt-attributions.py: {len(used)} attribution entries over "
          f"{len(installed)} library files", file=sys.stderr)


if __name__ == "__main__":
    main()
