#!/usr/bin/env bash
# The lobby, its quest popup and its out-of-lives popup at 1080x1920 in a real window under a virtual X server:
# each picture is a real scene (not blank), the star icon of the icon atlas stands at its place in the top bar,
# no picture is missing and the text is in the rounded display face.
set -euo pipefail
game=$1
size=1080x1920
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
source "$(dirname "$0")/lib/lobby_shots.sh"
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
PYTHONPATH="$(dirname "$0")/lib" python3 "$(dirname "$0")/lib/check_lobby_shots.py" "$shots"
