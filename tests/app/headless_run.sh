#!/usr/bin/env bash
# The shipped executable runs headless for a fixed number of frames, writes its log (information lines there
# only, not on the console), and quits cleanly;
# a SIGTERM in the middle of a run still goes through the quit path and saves the player's progress.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$game" --headless --frames 120 --data-dir "$data/frames" 2>"$data/frames.err"
grep -q "Farm Shuttle stopped" "$data/frames/farm-shuttle.log" || { echo "no clean stop in the log"; exit 1; }
# The console only shows warnings and errors; the running commentary is in the log file alone.
grep -q "^\[info\] Data Loaded" "$data/frames/farm-shuttle.log" || { echo "the log file misses its info lines"; exit 1; }
if grep -q "^\[info\]" "$data/frames.err"; then
  echo "information lines reached the console:"
  grep "^\[info\]" "$data/frames.err"
  exit 1
fi

"$game" --headless --data-dir "$data/term" &
pid=$!
# Wait until the saved progress has been read (a busy machine may take seconds), then ask it to quit.
for _ in $(seq 1 300); do
  grep -q "Data Loaded" "$data/term/farm-shuttle.log" 2>/dev/null && break
  sleep 0.1
done
grep -q "Data Loaded" "$data/term/farm-shuttle.log" || { echo "the game did not load the progress in 30 s"; kill -KILL "$pid"; exit 1; }
kill -TERM "$pid"
wait "$pid" || { echo "exit code $? after SIGTERM"; exit 1; }
grep -q "Farm Shuttle stopped" "$data/term/farm-shuttle.log" || { echo "SIGTERM did not stop cleanly"; exit 1; }
if [ "${FARM_EXPECT_SAVE:-1}" = 1 ]; then
  grep -q '"Progress"' "$data/term/preferences.json" || { echo "SIGTERM did not save the progress"; exit 1; }
fi
echo "headless run: ok"
