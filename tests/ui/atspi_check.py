#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pelquin's windows as AT-SPI shows them to a screen reader.

Starts the program with its accessibility on, reads the tree for the lists'
names and values and the version window's names, and drives the window from
the keyboard (xdotool) to catch the events a reader is told. Runs inside
scripts/a11y-session.sh. Usage: atspi_check.py PELQUIN
"""

import os
import subprocess
import sys
import time
import warnings

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(f"AT-SPI from Python is missing ({missing}): packages python3-gi gir1.2-atspi-2.0",
          file=sys.stderr)
    sys.exit(77)

# libatspi names its interface getters differently from one release to the next.
warnings.simplefilter("ignore", DeprecationWarning)

FIXED_LISTS = ["第１色", "第２色", "第３色",
               "第１色", "第２色", "第３色", "第４色", "第５色",
               "第１桁", "第２桁", "第３桁",
               "第１桁", "第２桁", "第３桁", "第４桁"]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def pump(seconds, until=lambda: False):
    """Runs the event loop for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None, starts=None):
    for node in walk(root):
        if node.get_role() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if starts is not None and not node.get_name().startswith(starts):
            continue
        return node
    return None


def application(seconds):
    found = []

    def look():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Pelquin" and app.get_child_count():
                found.append(app)
                return True
        return False

    pump(seconds, look)
    return found[0] if found else None


def text_of(node):
    # The text interface's own functions, called on the node: on later releases of the
    # bindings the node's get_text() is the accessible's (which returns the interface)
    # and shadows the interface's get_text(start, end).
    if node.get_text_iface() is None:
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


heard = []


def on_event(event):
    source = event.source
    said = None
    if event.type.startswith("object:text-caret"):
        said = text_of(source)
    elif event.type.startswith("object:announcement"):
        said = event.any_data if isinstance(event.any_data, str) else None
    heard.append((event.type, source.get_role(), source.get_name(), said))


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([program], env=env)
    try:
        run(proc)
    finally:
        proc.terminate()
        proc.wait(timeout=30)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)


def run(proc):
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-caret-moved")
    listener.register("object:state-changed:showing")
    # Where Qt has announcements (6.8 on), an answer comes as one of those.
    listener.register("object:announcement")

    app = application(60)
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        return
    frame = app.get_child_at_index(0)

    lists = [node for node in walk(frame)
             if node.get_role() == Atspi.Role.COMBO_BOX and node.get_text_iface() is not None
             and not node.get_state_set().contains(Atspi.StateType.EDITABLE)]
    check([node.get_name() for node in lists] == FIXED_LISTS,
          "the fixed lists are named by their own captions: "
          + " ".join(node.get_name() for node in lists))
    labelled = [node.get_name() for node in lists
                if any(r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                       for r in node.get_relation_set())]
    check(not labelled, "no fixed list is labelled in place of its name " + " ".join(labelled))
    check(all(text_of(node) == "" for node in lists), "the lists start with nothing chosen")
    arrow = find(frame, Atspi.Role.LABEL, starts="ランク２色表示")
    check(arrow is not None and arrow.get_name() == "ランク２色表示はこちらを選択",
          "the arrow caption is named without its arrow")

    # The window gets the keyboard; the first band's list has the focus.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pelquin$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    first = lists[0]
    check(pump(30, lambda: first.get_state_set().contains(Atspi.StateType.FOCUSED)),
          "the first band's list has the focus")

    heard.clear()
    keys(*["Down"] * 5)
    check(pump(30, lambda: text_of(first) == "黄 4"), "Down ×5 chooses 黄 4: " + str(text_of(first)))
    moves = [h for h in heard if h[0] == "object:text-caret-moved" and h[2] == "第１色"]
    check(pump(30, lambda: any(h[3] == "黄 4" for h in heard)),
          "each new item is told as a caret move on its line: "
          + " ".join(str(h[3]) for h in moves))
    check(first.get_name() == "第１色", "the list keeps its caption as its name")

    keys("Tab", *["Down"] * 8, "Tab", *["Down"] * 3, "Tab", "Down", "Tab", "Tab")
    check(pump(30, lambda: text_of(lists[1]) == "紫 7" and text_of(lists[2]) == "赤 2"),
          "the second and third bands read 紫 7 and 赤 2")
    heard.clear()
    keys("space")
    def news():
        told = [h[2] for h in heard if h[0] == "object:state-changed:showing"
                and h[1] == Atspi.Role.NOTIFICATION]
        return told + [h[3] for h in heard if h[0].startswith("object:announcement") and h[3]]
    check(pump(30, lambda: any(words.startswith("4.7キロオーム") for words in news())),
          "the answer is told in words, as a notification or an announcement: "
          + " ".join(news()))

    keys("alt")
    pump(1)
    keys("Right", "Return")
    dialog = []
    check(pump(60, lambda: dialog.append(find(app, Atspi.Role.DIALOG)) or dialog[-1] is not None),
          "the version window opens")
    if dialog and dialog[-1] is not None:
        version = dialog[-1]
        title = find(version, Atspi.Role.LABEL, starts="Pelquin")
        check(title is not None and title.get_name().startswith("Pelquin ﾊﾞｰｼﾞｮﾝ "),
              "the title and version are one name: " + (title.get_name() if title else "none"))
        check(find(version, Atspi.Role.PUSH_BUTTON, name="ｼｽﾃﾑ情報") is not None,
              "the System Information button is named without its access key and dots")
        address = find(version, Atspi.Role.TEXT, name="サポートページＵＲＬ")
        check(address is not None and text_of(address).startswith("https://"),
              "the address box is named サポートページＵＲＬ and holds the address")


if __name__ == "__main__":
    main()
