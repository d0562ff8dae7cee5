#!/usr/bin/env bash
# The gallery of the game's looks opens in a real window under a virtual X server and its screenshot shows
# a rich picture (animals in their coats, buses, props), not a blank or nearly flat frame.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene=VisualsGalleryScene
label="visuals gallery screenshot"
source "$(dirname "$0")/lib/screenshot.sh"

if ! command -v python3 >/dev/null 2>&1; then
  size=$(od -An -c "$work/shot.png" | wc -l)
  [ "$size" -gt 1000 ] || { echo "the screenshot is suspiciously small"; exit 1; }
  echo "$label: ok (size check only)"
  exit 0
fi

python3 - "$work/shot.png" <<'PY'
import sys

import png

width, height, channels, rows = png.load_rows(sys.argv[1])
colours = png.distinct_colours(width, channels, rows)
print("screenshot %dx%d, %d distinct colours in the sample" % (width, height, len(colours)))
if len(colours) < 80:
    sys.exit("the gallery looks blank: only %d distinct colours" % len(colours))
PY
echo "$label: ok"
