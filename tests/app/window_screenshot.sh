#!/usr/bin/env bash
# The render test scene opens in a real window under a virtual X server and its screenshot shows a
# picture (meshes, panel, text), not a blank or single-colour frame.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene=RenderTestScene
label="window screenshot"
min_colours=50
source "$(dirname "$0")/lib/not_blank.sh"

# The type samples: every character designers type is in a face, the one that no face has is named once.
log="$work/farm-shuttle.log"
boxes=$(grep -c "it is drawn as a box" "$log" || true)
[ "$boxes" -eq 1 ] || { echo "expected one missing-character warning, got $boxes"; grep "drawn as a box" "$log"; exit 1; }
grep -q "character U+2603;" "$log" || { echo "the missing-character warning does not name U+2603"; exit 1; }
if [ -f /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf ]; then
  grep -q 'Text faces: display "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"' "$log" ||
    { echo "the rounded display face was not loaded"; grep "Text faces" "$log"; exit 1; }
fi
echo "$label: type samples ok"
