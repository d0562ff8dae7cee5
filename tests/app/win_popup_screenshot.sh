#!/usr/bin/env bash
# The win popup in a real window under a virtual X server, reached as a player reaches it: a new player's
# first level is won by three taps. The screenshot is not blank and its middle shows the popup's panel.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap '[ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT"; rm -rf "$work"' EXIT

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

label="win popup screenshot"
. "$(dirname "$0")/lib/scripted_shot.sh"

python3 "$(dirname "$0")/lib/popup_check.py" "$work/shot.png" "win popup"
