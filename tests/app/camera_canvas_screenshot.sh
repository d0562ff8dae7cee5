#!/usr/bin/env bash
# Draw order of the camera canvas test scene, seen in a real window under a virtual X server: the magenta
# burst in front of the camera-space popup shows over it, the yellow burst behind the popup is hidden by
# it (while its twin beside the popup shows), and the overlay bar across the burst is on top of both.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v python3 >/dev/null 2>&1; then
  echo "python3 is not installed: the screenshot cannot be decoded, camera canvas screenshot skipped"
  exit 0
fi

scene=CameraCanvasTestScene
label="camera canvas screenshot"
source "$(dirname "$0")/lib/screenshot.sh"

python3 - "$work/shot.png" <<'PY'
import sys

import png

width, height, channels, rows = png.load_rows(sys.argv[1])
colours = png.distinct_colours(width, channels, rows)
print("screenshot %dx%d, %d distinct colours in the sample" % (width, height, len(colours)))
if len(colours) < 20:
    sys.exit("the screenshot looks blank: only %d distinct colours" % len(colours))


def pixel(fx, fy):
    """The colour at a fraction of the window, fy measured from the bottom as the game's screen points are."""
    x = min(width - 1, int(fx * width))
    y = min(height - 1, int((1.0 - fy) * height))
    row = rows[y]
    return tuple(row[x * channels:x * channels + 3])


magenta = lambda c: c[0] > 200 and c[1] < 70 and c[2] > 200
orange = lambda c: c[0] > 220 and 100 < c[1] < 180 and c[2] < 50
yellow = lambda c: c[0] > 200 and c[1] > 180 and c[2] < 90
navy = lambda c: c[0] < 80 and c[1] < 90 and c[2] > c[0] + 40

# Every place is a small square, so one stray pixel of an edge cannot decide the result.
checks = [
    ("the burst in front of the popup, over the popup", 0.5, 0.5, magenta),
    ("the overlay bar, over the burst", 0.5, 0.432, orange),
    ("the popup, over the burst behind it", 0.5, 0.64, navy),
    ("the burst beside the popup", 0.5, 0.85, yellow),
]
failed = False
for what, fx, fy, wanted in checks:
    for dx in (-4, 0, 4):
        for dy in (-4, 0, 4):
            colour = pixel(fx + dx / width, fy + dy / height)
            if not wanted(colour):
                print("%s: pixel at (%.3f, %.3f) is %s" % (what, fx + dx / width, fy + dy / height, colour))
                failed = True
                break
        else:
            continue
        break
if failed:
    sys.exit("the camera canvas scene is drawn in the wrong order")
PY
echo "camera canvas screenshot: ok"
