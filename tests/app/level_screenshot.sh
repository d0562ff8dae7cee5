#!/usr/bin/env bash
# The level in a real window under a virtual X server, played as a player would: one tap sends a pig to a
# waiting place while the cow bus stands at the stop and refuses it, so the picture holds still. The
# screenshot is not blank and the stop's region shows the bus's white and black coat, not the grey road.
set -euo pipefail
game=$1
source_dir=$2
work=$(mktemp -d)
trap '[ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT"; rm -rf "$work"' EXIT

# The shipped assets with a first level of five free pigs in front and a cow bus coming first.
cp -r "$source_dir/assets" "$work/assets"
python3 - "$work/assets/levels/Level_01.json" <<'PY'
import json, sys
def animal(kind, x, z, back):
    return {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": kind},
            "Positon": {"x": x, "y": 0, "z": z},
            "Quaternion": {"x": 0, "y": 1 if back else 0, "z": 0, "w": 0 if back else 1}, "IsHiding": False}
animals = [animal("Pig", -2.6 + 1.3 * i, 2.6, False) for i in range(5)]
animals += [animal("Pig", -2.6, 0.0, True)] + [animal("Cow", -2.6 + 1.3 * i, 0.0, True) for i in range(1, 4)]
bus = lambda kind: {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": kind}}
level = {"IsHardLevel": False, "_animalsSpawnData": animals, "_busSpawnData": [bus("Cow"), bus("Pig"), bus("Pig")],
         "_littleHouseSpawnData": [], "_conveyerSpawnData": []}
json.dump(level, open(sys.argv[1], "w"), indent=1)
PY

cat >"$work/shot.script" <<SCRIPT
wait 5
tap-object Pig_First0
wait 4
screenshot $work/shot.png
quit
SCRIPT

label="level screenshot"
assets="$work/assets"
. "$(dirname "$0")/lib/scripted_shot.sh"
grep -q "Pig_First0 Reached: Place0" "$work/farm-shuttle.log" || { echo "the tapped pig never reached its place"; exit 1; }

python3 - "$work/shot.png" <<'PY'
import sys

import png

width, height, channels, rows = png.load_rows(sys.argv[1])
colours = png.distinct_colours(width, channels, rows)
if len(colours) < 60:
    sys.exit("the level screenshot looks blank: only %d distinct colours" % len(colours))

# The bus at the stop stands a little right of the middle, in the top fifth of the portrait frame.
def pixel(x, y):
    row = rows[y]
    return row[x * channels], row[x * channels + 1], row[x * channels + 2]

x0, x1 = int(width * 0.40), int(width * 0.70)
y0, y1 = int(height * 0.16), int(height * 0.26)
white = black = total = 0
for y in range(y0, y1, 2):
    for x in range(x0, x1, 2):
        r, g, b = pixel(x, y)
        total += 1
        if min(r, g, b) > 200:
            white += 1
        elif max(r, g, b) < 60:
            black += 1
print("bus stop region: %d%% white, %d%% black" % (100 * white // total, 100 * black // total))
if white * 100 < total * 8 or (white + black) * 100 < total * 20:
    sys.exit("the stop's region does not show the cow bus's coat")
PY
echo "level screenshot: ok"
