#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Pelquin's Debian package from nothing and installs it with apt, which
# also brings its libraries and the recommended Japanese font.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

scripts/deps.sh build ui package
rm -rf build/package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DPELQUIN_BUILD_TESTS=OFF >/dev/null
cmake --build build/package -j "$(nproc)" --target package
apt_get install -y ./build/package/pelquin_*.deb
