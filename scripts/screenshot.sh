#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Saves the main window at 100 % and 200 % scale, empty, with an answer in
# every panel, with an answer's hint showing and with a colour list open, and
# the version window.
# Builds nothing: pass a build folder that holds the tool.
# Usage: scripts/xvfb-session.sh -s "-screen 0 1920x1200x24" scripts/screenshot.sh BUILD_DIR OUT_DIR
# (the hint and list shots are taken from the screen, which must hold the window at 200 %)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
tool="$1/tests/ui/pelquin_screenshot"
[ -x "$tool" ] || { echo "$0: $tool not built" >&2; exit 1; }
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || { echo "$0: no display; run under scripts/xvfb-session.sh" >&2; exit 1; }
mkdir -p "$2"
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$tool" "$2/main-${scale}00.png"
    QT_SCALE_FACTOR=$scale "$tool" "$2/main-${scale}00-filled.png" --filled
    QT_SCALE_FACTOR=$scale "$tool" "$2/main-${scale}00-hint.png" --hint
    QT_SCALE_FACTOR=$scale "$tool" "$2/main-${scale}00-list.png" --list
    QT_SCALE_FACTOR=$scale "$tool" "$2/version-${scale}00.png" --version
done
ls "$2"
