#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The executable on a machine whose fonts have no Japanese (a font
# configuration that knows only the DejaVu fonts): it says so on stderr and in
# a message box, and goes on; once the box is dismissed by its OK, the main
# window is there and the program still runs. With the machine's own fonts it
# says nothing of the kind.
# Usage: no_japanese_font.sh PELQUIN   (runs itself on an Xvfb of its own)
set -euo pipefail
. "$(dirname "$0")/../packaging/common.sh"
exe=$1
latin=/usr/share/fonts/truetype/dejavu

need_tools Xvfb:xvfb xauth xdotool xwininfo:x11-utils fc-list:fontconfig
[ -x "$exe" ] || fail "no executable at $exe"
[ -f "$latin/DejaVuSans.ttf" ] || skip "no DejaVu fonts in $latin: install fonts-dejavu-core"

if [ -z "${PELQUIN_UNDER_XVFB:-}" ]; then
    PELQUIN_UNDER_XVFB=1 exec "$scripts_dir/xvfb-session.sh" "$0" "$@"
fi

work=$(mktemp -d)
pelquin_pid=
# shellcheck disable=SC2317 # runs from the exit trap
cleanup() {
    [ -z "$pelquin_pid" ] || kill "$pelquin_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$latin</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
# The configuration hides every Japanese font, or the check would prove nothing.
japanese=$(FONTCONFIG_FILE=$work/fonts.conf fc-list :lang=ja family)
[ -z "$japanese" ] || fail "the test's font configuration still has Japanese fonts: $japanese"

message='No Japanese font was found.*fonts-ipafont-gothic'
FONTCONFIG_FILE=$work/fonts.conf "$exe" 2>"$work/stderr" &
pelquin_pid=$!
box=$(wait_for_window '^Pelquin: no Japanese font$' 30 "$pelquin_pid") ||
    { cat "$work/stderr" >&2; fail "no message box about the font within 30 s"; }
grep -Eq "pelquin: $message" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "stderr does not name fonts-ipafont-gothic"; }
main=$(wait_for_window '^Pelquin$' 30 "$pelquin_pid") || fail "no main window beside the box"
# The box's OK is its default button: Return in the box presses it.
press_to_close "$box" Return
poll_until 5 process_ended "$pelquin_pid" && fail "pelquin ended when the box was dismissed"
window_shown "$main" || fail "the main window went with the box"
echo "stderr: $(grep -E "$message" "$work/stderr")"
echo "message box $box dismissed by Return; main window $main still shows"
kill "$pelquin_pid"
wait "$pelquin_pid" 2>/dev/null || true

# With the machine's own fonts (fonts-ipafont-gothic is among the test packages)
# nothing is said and no box comes.
"$exe" 2>"$work/stderr" &
pelquin_pid=$!
wait_for_window '^Pelquin$' 30 "$pelquin_pid" >/dev/null || fail "no main window with the machine's fonts"
if wait_for_window '^Pelquin: no Japanese font$' 2 "$pelquin_pid" >/dev/null ||
    grep -q 'No Japanese font' "$work/stderr"; then
    fail "the font message came though the machine's fonts have Japanese"
fi
echo "with the machine's fonts: no message, no box"
