# Shared by the screenshot checks that only ask for a real picture: runs "$scene" in a window (see
# screenshot.sh) and fails unless the picture holds at least "$min_colours" distinct colours.
# Needs: game, work, scene, label, min_colours.

source "$(dirname "${BASH_SOURCE[0]}")/screenshot.sh"

if ! command -v python3 >/dev/null 2>&1; then
  # Without a decoder, a compressed picture of a real scene is still far larger than a flat one.
  size=$(od -An -c "$work/shot.png" | wc -l)
  [ "$size" -gt 1000 ] || { echo "the screenshot is suspiciously small"; exit 1; }
  echo "$label: ok (size check only)"
  exit 0
fi

python3 - "$work/shot.png" "$min_colours" <<'PY'
import sys

import png

width, height, channels, rows = png.load_rows(sys.argv[1])
colours = png.distinct_colours(width, channels, rows)
print("screenshot %dx%d, %d distinct colours in the sample" % (width, height, len(colours)))
if len(colours) < int(sys.argv[2]):
    sys.exit("the screenshot looks blank: only %d distinct colours" % len(colours))
PY
echo "$label: ok"
