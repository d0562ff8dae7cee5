#!/usr/bin/env bash
# The lose popup in a real window under a virtual X server, reached as a player reaches it: in a first level
# whose cow bus refuses the pigs, five pigs fill the open places, the revive is bought with coins, two more
# pigs fill the two reopened places and no revive is left. The popup shows the failed level's number 1, its
# panel fills the middle of the frame and the number stands in red above the panel's centre.
set -euo pipefail
game=$1
source_dir=$2
work=$(mktemp -d)
trap '[ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT"; rm -rf "$work"' EXIT

# The shipped assets with a first level of five free pigs in front, four pigs and a cow behind them and two
# cows at the back, and a cow bus coming first. Every animal faces the path.
cp -r "$source_dir/assets" "$work/assets"
python3 - "$work/assets/levels/Level_01.json" <<'PY'
import json, sys
def animal(kind, column, z):
    return {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": kind},
            "Positon": {"x": -2.6 + 1.3 * column, "y": 0, "z": z},
            "Quaternion": {"x": 0, "y": 0, "z": 0, "w": 1}, "IsHiding": False}
animals = [animal("Pig", i, 2.6) for i in range(5)]
animals += [animal("Pig", i, 1.3) for i in range(4)] + [animal("Cow", 4, 1.3)]
animals += [animal("Cow", i, 0.0) for i in (0, 1)]
bus = lambda kind: {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": kind}}
level = {"IsHardLevel": False, "_animalsSpawnData": animals,
         "_busSpawnData": [bus("Cow"), bus("Pig"), bus("Pig"), bus("Pig")],
         "_littleHouseSpawnData": [], "_conveyerSpawnData": []}
json.dump(level, open(sys.argv[1], "w"), indent=1)
PY

# A returning player with coins enough for one revive, the tutorials seen, starting at the first level.
python3 - "$work/preferences.json" <<'PY'
import json, sys
progress = {"EconomyData": {"Coins": 200, "Stars": 0}, "IsFirstLoad": False, "IsAcceptedGDPR": True, "Level": 0,
            "TutorialData": {"IsGameTutorialShowed": True, "IsLobbyTutorialShowed": True}}
json.dump({"Progress": json.dumps(progress)}, open(sys.argv[1], "w"))
PY

# The click waits until the loading curtain has surely lifted: the lobby's loading counts frames, and on a busy
# machine each frame is longer, so the curtain stays for more game time; an early click lands on the curtain.
cat >"$work/shot.script" <<SCRIPT
wait 7
click PlayButton
wait 8
tap-object Pig_First0
wait 0.6
tap-object Pig_First1
wait 0.6
tap-object Pig_First2
wait 0.6
tap-object Pig_First3
# The fourth settled pig leaves one free place: "ONE SPACE LEFT" shows, and no animal takes a tap while it does.
wait 3
tap-object Pig_First4
wait 8
expect-active PopupService/Popups/PopupKeepPlaying true
click ReviveCoinsButton
wait 2
tap-object Pig_First5
wait 3
tap-object Pig_First6
wait 10
expect-active PopupService/Popups/PopupLose true
expect-text LevelNumber 1
wait 1
screenshot $work/shot.png
quit
SCRIPT

label="lose popup screenshot"
assets="$work/assets"
. "$(dirname "$0")/lib/scripted_shot.sh"

python3 "$(dirname "$0")/lib/popup_check.py" "$work/shot.png" "lose popup"

# The failed level's number, in the popup's red, stands in the band just above the panel's centre.
python3 - "$work/shot.png" <<'PY'
import sys
import png
width, height, channels, rows = png.load_rows(sys.argv[1])
red = band = 0
for y in range(int(height * 0.40), int(height * 0.50)):
    row = rows[y]
    for x in range(int(width * 0.40), int(width * 0.60)):
        r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
        band += 1
        if r > 200 and g < 120 and b < 130:
            red += 1
if red * 200 < band:
    sys.exit("no red level number above the lose popup's centre (%d red pixels)" % red)
print("lose popup level number: ok")
PY
