#!/usr/bin/env bash
# The win popup in a real window under a virtual X server, reached as a player reaches it: a new player's
# first level is won by three taps. The screenshot is not blank and its middle shows the popup's panel.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap '[ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT"; rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: win popup screenshot skipped"
  exit 0
fi

cat >"$work/shot.script" <<SCRIPT
wait 8
tap-object Animals/Cow_First0
wait 1
tap-object Animals/Cow_First1
wait 1
tap-object Animals/Cow_First2
wait 12
expect-active PopupService/Popups/WinPopup true
wait 2
screenshot $work/shot.png
quit
SCRIPT

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --consent accept --window 540x960 \
  --script "$work/shot.script" --data-dir "$work" || status=$?
if grep -q "No window backend in this build" "$work/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: win popup screenshot skipped"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "the windowed run exited $status"; cat "$work/farm-shuttle.log" || true; exit 1; }
[ -s "$work/shot.png" ] || { echo "no screenshot was written"; cat "$work/farm-shuttle.log" || true; exit 1; }

export PYTHONPATH="$(dirname "$0")/lib${PYTHONPATH:+:$PYTHONPATH}"
python3 "$(dirname "$0")/lib/popup_check.py" "$work/shot.png" "win popup"
