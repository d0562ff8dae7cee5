#!/usr/bin/env bash
# The contact sheet of the shipped levels, left in the build folder for designers to review: the first frame
# of every level of the list in a real window under a virtual display, every cell checked not blank.
set -euo pipefail
game=$1
source_dir=$2
build_dir=$3
assets="$source_dir/assets"
sheet="$build_dir/level-contact-sheet.png"
source "$source_dir/tests/app/lib/level_shots.sh"
render_level_sheet
if [ "$sheet_status" -eq 77 ]; then
  echo "level contact sheet skipped"
  exit 0
fi
[ "$sheet_status" -eq 0 ] || exit 1
echo "level contact sheet: $sheet"
