#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon (data/icons/de.zugwacht.Zugwacht.svg) to the PNG sizes of the
# hicolor theme under data/icons/hicolor/. The PNGs are committed, so a build needs no SVG
# renderer; run this after changing the SVG. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
svg=$repo/data/icons/de.zugwacht.Zugwacht.svg
command -v rsvg-convert >/dev/null || { echo "render_icons: needs rsvg-convert (apt install librsvg2-bin)" >&2; exit 1; }

for size in 16 24 32 48 64 128 256; do
  dir=$repo/data/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" "$svg" --output "$dir/de.zugwacht.Zugwacht.png"
done
