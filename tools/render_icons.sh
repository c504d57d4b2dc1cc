#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from resources/icons/orvik.svg (run after changing
# it; needs rsvg-convert from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" orvik.svg --output "orvik_$size.png"
done
