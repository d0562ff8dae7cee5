#!/usr/bin/env bash
# Rendered frame times side by side under one virtual display at 1080 x 1920 (or SIZE=WxH): the empty window,
# the visuals gallery, the lit lobby and the largest shipped level, each against the empty window, with the
# draw calls a frame. bench/rendered_frame_time.sh [build/release/app/farm-shuttle [OTHER_GAME]]
# ROUNDS=N runs the four cases N times in turn and reports each case's median. With OTHER_GAME (another build,
# say of main in another folder) every case runs with both games one after the other, and each is reported
# against the empty window of both (the same scene, so all its runs make one yardstick; the order of the two
# builds alternates from round to round): a before and after measured side by side on the same machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/app/farm-shuttle}
other=${2:-}
size=${SIZE:-1080x1920}
rounds=${ROUNDS:-1}
frames=${FRAMES:-700}
skip=${SKIP:-400}
# The software renderer's raster threads: a fixed number keeps runs on a shared machine comparable.
export LP_NUM_THREADS=${LP_NUM_THREADS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player with four pieces built, so the lobby shows scenery and pieces; the boot's curtain is over
# well before the measured frames start.
lobby='{"EconomyData":{"Coins":120,"Stars":5},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0,"lobby.1.2":1,"lobby.1.3":2,"lobby.2.1":3}},"IsFirstLoad":false,"IsAcceptedGDPR":true,"TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true}}'
# A first start goes straight into the level of the stored index: level 26 (index 25) has the most animals and
# buses of the shipped levels (18 and 6).
level='{"HealthData":{"Count":5},"EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":true,"IsAcceptedGDPR":true,"Level":25,"TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true}}'

# measure NAME PROGRESS [game options...]: runs the game $g, prints "MS PROCESSOR_MS DRAWS"
measure() {
  local name=$1 progress=$2
  shift 2
  local dir="$work/$name-$build"
  rm -rf "$dir"
  mkdir -p "$dir"
  python3 -c 'import json, sys; print(json.dumps({"Progress": sys.argv[1]}))' "$progress" > "$dir/preferences.json"
  FARM_FRAME_STATS=$skip xvfb-run -a -s "-screen 0 2000x2000x24" "$g" --window "$size" --frames "$frames" \
    --data-dir "$dir" --consent accept "$@" > /dev/null 2>&1
  local line
  line=$(grep -o "Frame time: .*" "$dir/farm-shuttle.log")
  local ms cpu draws
  ms=$(echo "$line" | sed -nE 's/Frame time: ([0-9.]+) ms.*/\1/p')
  cpu=$(echo "$line" | sed -nE 's/.*processor time: ([0-9.]+) ms.*/\1/p')
  draws=$(echo "$line" | sed -nE 's/.*draw calls: ([0-9.]+) a frame.*/\1/p')
  echo "$ms ${cpu:-nan} ${draws:-nan}"
}

results="$work/results"
: > "$results"
games=("$game")
if [ -n "$other" ]; then
  games=("$other" "$game")
fi
for ((round = 1; round <= rounds; ++round)); do
  order=("${!games[@]}")
  if ((${#games[@]} > 1 && round % 2 == 0)); then
    order=(1 0)
  fi
  for name in empty gallery lobby level; do
    for build in "${order[@]}"; do
      g=${games[$build]}
      case $name in
        empty) echo "$build empty $(measure empty "$lobby" --scene EmptyTestScene)" >> "$results" ;;
        gallery) echo "$build gallery $(measure gallery "$lobby" --scene VisualsGalleryScene)" >> "$results" ;;
        lobby) echo "$build lobby $(measure lobby "$lobby")" >> "$results" ;;
        level) echo "$build level $(measure level "$level")" >> "$results" ;;
      esac
    done
  done
done

python3 - "$results" "$size" "$rounds" "${games[@]}" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
games = sys.argv[4:]
cases = {}
for build, name, ms, cpu, draws in rows:
    cases.setdefault((int(build), name), []).append((float(ms), float(cpu), float(draws)))
budget = {"gallery": 4.0, "lobby": 2.5, "level": 3.0}
print("%s, median of %s round(s); processor time is every thread of the game, raster threads included" % (sys.argv[2], sys.argv[3]))
empties = [run for build in range(len(games)) for run in cases[(build, "empty")]]
empty = statistics.median(ms for ms, _, _ in empties)
empty_cpu = statistics.median(cpu for _, cpu, _ in empties)
if len(games) > 1:
    print("ratios against the empty window of both builds: %.2f ms, %.2f ms of processor time" % (empty, empty_cpu))
for build, game in enumerate(games):
    if len(games) > 1:
        print("%s: %s" % ("before" if build == 0 else "after", game))
    print("%-8s %10s %8s %12s %8s %12s %10s" % ("case", "ms/frame", "ratio", "draws/frame", "budget", "cpu ms/frame", "cpu ratio"))
    for name in ("empty", "gallery", "lobby", "level"):
        ms = statistics.median(m for m, _, _ in cases[(build, name)])
        cpu = statistics.median(c for _, c, _ in cases[(build, name)])
        draws = statistics.median(d for _, _, d in cases[(build, name)])
        print("%-8s %10.2f %8.2f %12.1f %8s %12.2f %10.2f" % (name, ms, ms / empty, draws, budget.get(name, ""), cpu, cpu / empty_cpu))
PY
