#!/usr/bin/env bash
# A windowed start where there is no display says so in one line and plays headless to a clean exit; asked
# for a screenshot, which only a window can take, it stops at once with a message saying how to get one.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --consent accept --frames 30 --data-dir "$work/plain" \
  2>"$work/plain.err" || status=$?
if grep -q "No window backend in this build" "$work/plain/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: no display check skipped"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "the run without a display exited $status"; cat "$work/plain.err"; exit 1; }
[ "$(grep -c "No display" "$work/plain.err")" -eq 1 ] || { echo "wanted one line about the display, got:"; cat "$work/plain.err"; exit 1; }
grep -q "No display.*running headless" "$work/plain.err" || { echo "the display line does not say the run goes on headless"; exit 1; }
grep -q "Farm Shuttle stopped" "$work/plain/farm-shuttle.log" || { echo "no clean stop in the log"; exit 1; }

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 30 --screenshot "$work/shot.png" \
  --data-dir "$work/shot" 2>"$work/shot.err" || status=$?
[ "$status" -eq 2 ] || { echo "a screenshot without a display exited $status, wanted 2"; exit 1; }
grep -q "No display.*--screenshot needs a window.*xvfb-run" "$work/shot.err" || { echo "no clear message:"; cat "$work/shot.err"; exit 1; }
[ ! -e "$work/shot.png" ] || { echo "a screenshot was written without a display"; exit 1; }
echo "no display: ok"
