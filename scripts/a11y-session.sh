#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command where a screen reader would listen: in a D-Bus session of its own
# with the AT-SPI accessibility bus running, on an Xvfb server of its own
# (scripts/xvfb-session.sh). Qt programs started inside turn their accessibility on
# when QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 is set or a screen reader runs.
#
# Usage: scripts/a11y-session.sh COMMAND [ARGUMENTS...]   The command's exit status is
# the script's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || {
    echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
    exit 2
}

if [ -z "${PELQUIN_A11Y_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || {
        echo "a11y-session.sh: dbus-run-session is missing (package dbus-daemon or dbus)" >&2
        exit 1
    }
    # The accessibility bus puts its socket in the runtime folder (or, without one, in
    # the home's cache, shared by every session): each session gets a folder of its own.
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/a11y-session.XXXXXX")
    chmod 700 "$runtime"
    status=0
    env PELQUIN_A11Y_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || {
    echo "a11y-session.sh: at-spi-bus-launcher is missing (package at-spi2-core)" >&2
    exit 1
}
# shellcheck source=scripts/lib.sh
. "$here/lib.sh"

"$launcher" --launch-immediately >/dev/null 2>&1 &
# shellcheck disable=SC2317 # called through poll_until
bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
poll_until 60 bus_ready || {
    echo "a11y-session.sh: the accessibility bus did not start within 60 s" >&2
    exit 1
}
# The registry on that bus starts when first asked; asked here, it is up before any
# program or screen reader registers with it (on a busy machine it may take a while).
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
# shellcheck disable=SC2317 # called through poll_until
registry_ready() {
    dbus-send --bus="$address" --print-reply --reply-timeout=5000 \
        --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible \
        string:ChildCount >/dev/null 2>&1
}
poll_until 60 registry_ready || {
    echo "a11y-session.sh: the accessibility registry did not answer within 60 s" >&2
    exit 1
}
status=0
"$here/xvfb-session.sh" "$@" || status=$?
exit "$status"
