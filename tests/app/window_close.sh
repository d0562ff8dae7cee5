#!/usr/bin/env bash
# Closing the game's window (the close button's message, under a virtual X server) saves the player's
# progress and quits cleanly with exit code 0, the same way as a quit from inside the game.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v python3 >/dev/null 2>&1; then
  echo "xvfb-run or python3 is not installed: window close skipped"
  exit 0
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cat >"$work/run.sh" <<'RUN'
game=$1; data=$2; closer=$3
"$game" --consent accept --data-dir "$data" &
pid=$!
for _ in $(seq 1 300); do
  grep -q "Data Loaded" "$data/farm-shuttle.log" 2>/dev/null && break
  grep -q "No window backend in this build" "$data/farm-shuttle.log" 2>/dev/null && { kill -TERM "$pid"; wait "$pid"; exit 0; }
  sleep 0.1
done
grep -q "Data Loaded" "$data/farm-shuttle.log" || { echo "the game did not load the progress in 30 s"; kill -KILL "$pid"; exit 1; }
python3 "$closer" "Farm Shuttle" 30 || { kill -KILL "$pid"; exit 1; }
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game is still running 30 s after its window was closed"
  kill -KILL "$pid"
  exit 1
fi
wait "$pid"
RUN
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh" "$game" "$work/data" "$(dirname "$0")/lib/close_window.py" || status=$?
if grep -q "No window backend in this build" "$work/data/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: window close skipped"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "the game exited $status after its window was closed"; cat "$work/data/farm-shuttle.log" || true; exit 1; }
grep -q "Farm Shuttle stopped" "$work/data/farm-shuttle.log" || { echo "no clean stop in the log"; exit 1; }
grep -q '"Progress"' "$work/data/preferences.json" || { echo "closing the window did not save the progress"; exit 1; }
echo "window close: ok"
