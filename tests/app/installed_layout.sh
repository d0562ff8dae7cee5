#!/usr/bin/env bash
# `cmake --install` lays the game out as a desktop program; moved to another place afterwards, the installed
# game still finds its own data (all twelve quests, not the two built-in ones) from any working folder. A
# lone copy of the executable refuses to start and names every folder it looked in; FARM_ASSETS_DIR points
# a run at a chosen assets folder.
set -euo pipefail
game=$1
source_dir=$2
build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset FARM_ASSETS_DIR

cmake --install "$build" --prefix "$work/first" >"$work/install.txt"
mv "$work/first" "$work/moved"
prefix="$work/moved"
for file in bin/farm-shuttle share/farm-shuttle/config/QuestGroupData.json share/farm-shuttle/levels/LevelDataList.json \
  share/applications/farm-shuttle.desktop share/icons/hicolor/scalable/apps/farm-shuttle.svg share/doc/farm-shuttle/scripts.md; do
  [ -e "$prefix/$file" ] || { echo "the install has no $file"; exit 1; }
done
grep -q "^Exec=farm-shuttle" "$prefix/share/applications/farm-shuttle.desktop" || { echo "the desktop entry does not start farm-shuttle"; exit 1; }
if grep -qaF "$source_dir/assets" "$prefix/bin/farm-shuttle"; then
  echo "the executable still holds the source assets path $source_dir/assets"
  exit 1
fi

(cd / && "$prefix/bin/farm-shuttle" --headless --consent accept --frames 60 --data-dir "$work/installed")
grep -qF "Configuration from $prefix/share/farm-shuttle/config: 12 quests" "$work/installed/farm-shuttle.log" || {
  echo "the moved install did not read its own twelve quests"
  cat "$work/installed/farm-shuttle.log"
  exit 1
}

mkdir "$work/alone"
cp "$game" "$work/alone/farm-shuttle"
status=0
"$work/alone/farm-shuttle" --headless --frames 1 --data-dir "$work/lone" 2>"$work/lone.err" || status=$?
[ "$status" -eq 2 ] || { echo "a lone executable exited $status, wanted 2"; cat "$work/lone.err"; exit 1; }
for place in "$work/share/farm-shuttle" "$work/assets"; do
  grep -qF "$place" "$work/lone.err" || { echo "the missing assets error does not name $place:"; cat "$work/lone.err"; exit 1; }
done
[ "$(grep -c "No assets folder found" "$work/lone.err")" -eq 1 ] || { echo "the missing assets error is not shown once"; cat "$work/lone.err"; exit 1; }

FARM_ASSETS_DIR="$prefix/share/farm-shuttle" "$work/alone/farm-shuttle" --headless --consent accept --frames 30 --data-dir "$work/chosen"
grep -qF "Configuration from $prefix/share/farm-shuttle/config: 12 quests" "$work/chosen/farm-shuttle.log" || {
  echo "FARM_ASSETS_DIR was not followed"
  exit 1
}
echo "installed layout: ok"
