#!/usr/bin/env bash
# A QA script plays the render test scene headless the way a finger would: a button click and a tap on a
# 3D object change the counter (a tap on another object does not), a scene dump is written, a wrong
# expectation fails the run, and an unknown --scene is refused with the list of the scenes there are.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/qa.script" <<SCRIPT
frames 5
expect-text Counter Clicks: 0
click TestButton
frames 2
expect-text Counter Clicks: 1
tap-object Sphere
frames 2
expect-text Counter Clicks: 1
tap-object TapTarget
frames 2
expect-text Counter Tapped
# Five seconds more: the game's own flow, which loads its level after a few seconds, must stay out.
frames 300
expect-text Counter Tapped
dump $work/tree.json
quit
SCRIPT

if ! "$game" --headless --scene RenderTestScene --script "$work/qa.script" --data-dir "$work/pass"; then
  echo "the QA script failed"
  cat "$work/pass/farm-shuttle.log" || true
  exit 1
fi
[ -s "$work/tree.json" ] || { echo "the scene dump was not written"; exit 1; }
grep -q '"TapTarget"' "$work/tree.json" || { echo "the scene dump does not list TapTarget"; exit 1; }

cat >"$work/wrong.script" <<SCRIPT
frames 2
expect-text Counter Clicks: 7
quit
SCRIPT
status=0
"$game" --headless --scene RenderTestScene --script "$work/wrong.script" --data-dir "$work/fail" || status=$?
[ "$status" -ne 0 ] || { echo "a wrong expect-text still exited 0"; exit 1; }
grep -q "expected text 'Clicks: 7'" "$work/fail/farm-shuttle.log" || { echo "the failure is not in the log"; exit 1; }

status=0
"$game" --headless --scene NoSuchScene --frames 1 --data-dir "$work/unknown" 2>"$work/unknown.err" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown --scene exited $status, wanted 2"; exit 1; }
grep -q "NoSuchScene" "$work/unknown.err" || { echo "an unknown --scene does not say which scene"; exit 1; }
for known in BootstrapScene RenderTestScene VisualsGalleryScene; do
  grep -q "the scenes are:.*$known" "$work/unknown.err" || { echo "an unknown --scene does not list $known"; exit 1; }
done
echo "script driver: ok"
