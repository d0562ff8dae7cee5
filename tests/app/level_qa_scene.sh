#!/usr/bin/env bash
# --scene LevelQaScene plays the game's own flow with tooled levels: a new player's first start opens level 1
# with the QA layout and tools, and its Next button opens the next level, tooled as well.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

cat >"$data/qa.script" <<'SCRIPT'
wait 8
expect-active LevelQaTools true
expect-active QaNavigation true
expect-active Animals/Cow_First0 true
tap-object Animals/Cow_First0
wait 1
click QaNavigation/NextButton
wait 8
expect-active LevelQaTools true
expect-active QaNavigation true
quit
SCRIPT
"$game" --headless --consent accept --data-dir "$data/run" --scene LevelQaScene --script "$data/qa.script" \
  2>"$data/run.err" || { echo "the QA run failed:"; cat "$data/run.err"; exit 1; }
grep -q "Farm Shuttle stopped" "$data/run/farm-shuttle.log" || { echo "no clean stop in the log"; exit 1; }
echo "level QA scene: ok"
