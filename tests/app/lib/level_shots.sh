# Renders the first frame of every level of the shipped list, each in a real window of its own under one
# virtual X server, and puts them into one contact sheet (contact_sheet.py checks that no cell is blank).
# Every level is reached as a new player reaches the first one: a first launch straight into the level.
# Needs: game, assets (the assets folder), sheet (the PNG to write). Sets sheet_status: 0 when the sheet was
# written, 77 when there is no virtual display or no window backend, 1 on a failure (the log says which).
# SHEET_JOBS runs that many windows at once (default 6); SHEET_SIZE is each window's size (default 270x480).

render_level_sheet() {
  sheet_status=0
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: no contact sheet"
    sheet_status=77
    return
  fi
  local work jobs size levels count
  work=$(mktemp -d)
  jobs=${SHEET_JOBS:-6}
  size=${SHEET_SIZE:-270x480}
  levels=$(python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(" ".join(d["_initLevels"] + d["_loopLevels"]))' \
    "$assets/levels/LevelDataList.json")
  count=$(wc -w <<<"$levels")

  # One X server for every window, on a display number it picks and reports itself.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  local xvfb=$! waited=0 display=""
  while [ -z "$display" ] && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
    display=$(tr -d '\n' <"$work/display")
  done
  if [ -z "$display" ]; then
    echo "the virtual X server did not start"
    cat "$work/xvfb.log"
    kill "$xvfb" 2>/dev/null || true
    sheet_status=1
    rm -rf "$work"
    return
  fi

  # The X client and GL driver libraries keep allocations alive past exit: not ours to fix in a sanitizer run.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  local index=0 name
  for name in $levels; do
    mkdir -p "$work/$name"
    python3 -c 'import json, sys
progress = {"HealthData": {"Count": 5, "LastCloseTime": "2025-03-01T18:00:00+02:00", "RemainingTimeForNextHeart": 1800.0},
            "IsFirstLoad": True, "IsAcceptedGDPR": True, "Level": int(sys.argv[2])}
json.dump({"Progress": json.dumps(progress, separators=(",", ":"))}, open(sys.argv[1], "w"))' \
      "$work/$name/preferences.json" "$index"
    # Settled: the loading curtain (3 s) has gone and the level has made its animals, boxes, barns and belts.
    printf 'wait 5\nscreenshot %s\nquit\n' "$work/$name.png" >"$work/$name/shot.script"
    echo "$name"
    index=$((index + 1))
  done >"$work/names"
  # One level's job: its window, then its cell of the sheet (decoded and checked while other windows run).
  cat >"$work/job.sh" <<'JOB'
name=$1
FARM_ASSETS_DIR="$assets" DISPLAY=":$display" "$game" --consent accept --window "$size" \
  --script "$work/$name/shot.script" --data-dir "$work/$name" >/dev/null 2>&1 || { echo "$name: the game exited $?" >>"$work/failed"; exit 0; }
[ -s "$work/$name.png" ] || { echo "$name: no screenshot was written" >>"$work/failed"; exit 0; }
refused=$(PYTHONPATH="$lib" python3 "$lib/contact_sheet.py" cell "$work/$name.png" "$work/$name.rgb" "$min_colours" 2>&1) ||
  echo "$name: $refused" >>"$work/failed"
JOB
  local lib
  lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  # A level's picture holds five hundred colours and more; the loading curtain about a hundred.
  export game work size display assets lib min_colours=200
  xargs -P "$jobs" -n 1 bash "$work/job.sh" <"$work/names"
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true

  if grep -q "No window backend in this build" "$work"/*/farm-shuttle.log 2>/dev/null; then
    echo "this build has no window backend: no contact sheet"
    sheet_status=77
  elif [ -s "$work/failed" ]; then
    cat "$work/failed"
    local first
    first=$(head -n 1 "$work/failed" | cut -d: -f1)
    tail -n 20 "$work/$first/farm-shuttle.log" 2>/dev/null || cat "$work/xvfb.log"
    sheet_status=1
  else
    local cells=()
    for name in $levels; do
      cells+=("$work/$name.rgb")
    done
    PYTHONPATH="$lib" python3 "$lib/contact_sheet.py" sheet "$sheet" 8 "${cells[@]}" || sheet_status=1
    [ "$sheet_status" -ne 0 ] || echo "$count levels on the sheet"
  fi
  rm -rf "$work"
}
