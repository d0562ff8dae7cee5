# Shared by the screenshot checks that play the game as a player does: runs it in a 540 x 960 window under a
# virtual X server with the QA script "$work/shot.script" (which writes "$work/shot.png"), reading the assets
# in "$assets" when that is set. Skips (exit 0) where there is no X server or no window backend; fails with
# the game's log when the run fails or writes no picture. Needs: game, work, label; optional: assets.

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: $label skipped"
  exit 0
fi

# The X client and GL driver libraries keep allocations alive past exit; in a sanitizer build those are not
# ours to fix, so leak checking is off for the windowed run (memory errors are still caught).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
status=0
env ${assets:+FARM_ASSETS_DIR="$assets"} xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --consent accept \
  --window 540x960 --script "$work/shot.script" --data-dir "$work" || status=$?
if grep -q "No window backend in this build" "$work/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: $label skipped"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "the windowed run exited $status"; cat "$work/farm-shuttle.log" || true; exit 1; }
[ -s "$work/shot.png" ] || { echo "no screenshot was written"; cat "$work/farm-shuttle.log" || true; exit 1; }
export PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")${PYTHONPATH:+:$PYTHONPATH}"
