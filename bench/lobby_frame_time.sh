#!/usr/bin/env bash
# The lit lobby's frame time against an empty window's, side by side under the same virtual display at
# 1080 x 1920: bench/lobby_frame_time.sh [build/release/app/farm-shuttle]. Prints both means and their ratio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/app/farm-shuttle}
frames=900
skip=400
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player with four pieces built, so the lobby shows scenery and pieces; the boot's curtain is over
# well before the measured frames start.
progress='{"EconomyData":{"Coins":120,"Stars":5},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0,"lobby.1.2":1,"lobby.1.3":2,"lobby.2.1":3}},"IsFirstLoad":false,"IsAcceptedGDPR":true,"TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true}}'

measure() {
  local name=$1
  shift
  local dir="$work/$name"
  mkdir -p "$dir"
  python3 -c 'import json, sys; print(json.dumps({"Progress": sys.argv[1]}))' "$progress" > "$dir/preferences.json"
  FARM_FRAME_STATS=$skip xvfb-run -a -s "-screen 0 1200x2000x24" "$game" --window 1080x1920 --frames "$frames" \
    --data-dir "$dir" --consent accept "$@" > /dev/null 2>&1
  grep -o "Frame time: [0-9.]* ms" "$dir/farm-shuttle.log" | grep -o "[0-9.]*"
}

empty=$(measure empty --scene EmptyTestScene)
lobby=$(measure lobby)
echo "empty window: $empty ms a frame"
echo "lit lobby:    $lobby ms a frame"
python3 -c "import sys; print('ratio: %.2f (the budget is 2.5)' % (float(sys.argv[2]) / float(sys.argv[1])))" "$empty" "$lobby"
