# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging checks: the project's script helpers (fail, say,
# wait_for_window from scripts/lib.sh), visible skips and the staged install.
scripts_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
# shellcheck source=scripts/lib.sh
. "$scripts_dir/lib.sh"

# A check that cannot run exits with this code, which ctest shows as skipped.
readonly skip_code=77

skip() { echo "SKIP: $*"; exit "$skip_code"; }

# need_tools TOOL[:PACKAGE]...: PACKAGE is the Debian package that brings TOOL, when
# it is not named TOOL.
need_tools() {
    local tool package
    for tool in "$@"; do
        package=${tool#*:}
        tool=${tool%%:*}
        command -v "$tool" >/dev/null 2>&1 ||
            skip "$tool is not installed: install the Debian package $package" \
                "(scripts/deps.sh test installs every test tool)"
    done
}

# Installs the build tree into a fresh directory under /usr, as a package
# would, and sets $root to that directory (removed on exit).
stage_install() {
    local build_dir=$1
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >"$root.log" 2>&1 ||
        { cat "$root.log" >&2; rm -f "$root.log"; fail "cmake --install failed"; }
    rm -f "$root.log"
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}
