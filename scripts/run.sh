#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Pelquin (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build ui
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELQUIN_BUILD_TESTS=OFF >/dev/null
cmake --build build/run -j "$(nproc)" --target pelquin
exec build/run/app/pelquin
