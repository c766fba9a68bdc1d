#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Pelquin developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates the program icon's PNG sizes from the SVG drawings in resources/icons.
# The PNGs are committed; this is only needed after a drawing changes.
# Needs rsvg-convert (Debian: librsvg2-bin) and pngquant (Debian: pngquant).
#
# The large drawing is laid out on the 32 px grid, so 32, 64, 128 and 256 come out sharp.
# 16 and 24 have drawings of their own, tuned pixel for pixel; 22 is the 24 px drawing without its
# empty outer ring. 48 is scaled from the large drawing.
set -euo pipefail

cd "$(dirname "$0")/.."
src=resources/icons
out=$src/png

for tool in rsvg-convert pngquant; do
    command -v "$tool" >/dev/null || { echo "render-icons.sh: $tool is missing" >&2; exit 1; }
done

mkdir -p "$out"

render() { # svg size [page] : the svg drawn at size × size, on a page × page canvas centred on it
    local svg=$1 size=$2 page=${3:-$2}
    local shift=$(( (page - size) / 2 ))
    rsvg-convert --width="$size" --height="$size" \
        --page-width="$page" --page-height="$page" --left="$shift" --top="$shift" \
        --output="$out/pelquin-$page.png" "$svg"
}

render "$src/pelquin-16.svg" 16
render "$src/pelquin-24.svg" 24 22
render "$src/pelquin-24.svg" 24
for size in 32 48 64 128 256; do
    render "$src/pelquin.svg" "$size"
done

# The main window's icon is a 256-colour picture. The 32 px drawing uses fewer colours than that,
# so the palette holds every one of them exactly; no dithering keeps it that way.
pngquant --force --nofs --speed 1 --strip 256 --output "$out/pelquin-32-256c.png" "$out/pelquin-32.png"
