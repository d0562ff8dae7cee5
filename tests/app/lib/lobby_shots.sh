# Takes the lobby's three screens (the lobby itself, the quest popup, the out-of-lives popup) in a real window
# under a virtual X server at "$size" (WxH), leaving lobby.png, quests.png and out_of_lives.png in "$shots".
# Each screen starts from a seeded progress file, as a returning player's game would. Needs: game, size,
# shots; sets shot_status to 0 when every picture was written. Skips (status 77) without xvfb-run.

take_lobby_shots() {
  if ! command -v xvfb-run >/dev/null 2>&1; then
    shot_status=77
    return
  fi
  shot_status=0
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  local now
  now=$(date -u +%Y-%m-%dT%H:%M:%S+00:00)
  # Four quests built, the tutorial seen; for the out-of-lives screen no heart is left.
  local built='"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0,"lobby.1.2":1,"lobby.1.3":2,"lobby.2.1":3}}'
  local common='"IsFirstLoad":false,"IsAcceptedGDPR":true,"TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true}'
  # A click waits until the loading curtain has surely lifted: the lobby's loading counts frames, and on a busy
  # machine each frame is longer, so the curtain stays for more game time; an early click lands on the curtain.
  shoot lobby "{\"EconomyData\":{\"Coins\":120,\"Stars\":5},$built,$common}" "wait 4"
  shoot quests "{\"EconomyData\":{\"Coins\":120,\"Stars\":5},$built,$common}" "wait 7
click QuestButton
wait 1.2"
  shoot out_of_lives "{\"EconomyData\":{\"Coins\":120,\"Stars\":5},$built,\"HealthData\":{\"Count\":0,\"LastCloseTime\":\"$now\",\"RemainingTimeForNextHeart\":1500.0},$common}" "wait 7
click PlayButton
wait 1.2"
}

# shoot NAME PROGRESS SCRIPT-LINES
shoot() {
  local name=$1 progress=$2 lines=$3
  local dir
  dir=$(mktemp -d)
  python3 -c 'import json, sys; print(json.dumps({"Progress": sys.argv[1]}))' "$progress" > "$dir/preferences.json"
  printf '%s\nscreenshot %s\nquit\n' "$lines" "$shots/$name.png" > "$dir/shot.script"
  if ! xvfb-run -a -s "-screen 0 2200x2200x24" "$game" --window "$size" --data-dir "$dir" --consent accept \
      --script "$dir/shot.script" > "$dir/run.txt" 2>&1 || [ ! -s "$shots/$name.png" ]; then
    echo "the $name screen could not be taken at $size"
    cat "$dir/farm-shuttle.log" 2>/dev/null || cat "$dir/run.txt"
    shot_status=1
  fi
  cp "$dir/farm-shuttle.log" "$shots/$name.log" 2>/dev/null || true
  rm -rf "$dir"
}

# The whole check at one size: takes the three screens, skips where this machine or build cannot show a
# window, then checks the pictures. Needs: game, size, shots. Exits the calling script.
check_lobby_screens() {
  take_lobby_shots
  if [ "$shot_status" -eq 77 ]; then
    echo "xvfb-run is not installed: lobby screens at $size skipped"
    exit 0
  fi
  if grep -q "No window backend in this build" "$shots"/*.log 2>/dev/null; then
    echo "this build has no window backend: lobby screens at $size skipped"
    exit 0
  fi
  [ "$shot_status" -eq 0 ] || exit 1
  PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 "$(dirname "${BASH_SOURCE[0]}")/check_lobby_shots.py" "$shots"
  exit $?
}
