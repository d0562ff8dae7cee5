# Shared by the screenshot checks: runs one scene of the game in a real window under a virtual X server
# and leaves its screenshot in "$work/shot.png". Skips (exit 0) where there is no X server or no window
# backend; fails with the game's log when the run fails. Needs: game, work, scene, label.

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: $label skipped"
  exit 0
fi

status=0
# The X client and GL driver libraries keep allocations alive past exit; in a sanitizer build those are not
# ours to fix, so leak checking is off for the windowed run (memory errors are still caught).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --scene "$scene" --frames 30 \
  --screenshot "$work/shot.png" --data-dir "$work" || status=$?
if grep -q "No window backend in this build" "$work/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: $label skipped"
  exit 0
fi
if [ "$status" -ne 0 ]; then
  echo "the windowed run exited $status"
  cat "$work/farm-shuttle.log" || true
  exit 1
fi
[ -s "$work/shot.png" ] || { echo "no screenshot was written"; cat "$work/farm-shuttle.log" || true; exit 1; }
export PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")${PYTHONPATH:+:$PYTHONPATH}"
