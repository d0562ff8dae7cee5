#!/usr/bin/env bash
# The worked examples of docs/scripts.md work as the manual shows them: scripts/progress writes the starting
# progress, one example buys a quest in the lobby (run from its own folder, so its dump lands there), the
# other plays level 1 to a win. The manual quotes each example file word for word.
set -euo pipefail
game=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

manual="$source_dir/docs/scripts.md"
for example in "$source_dir"/docs/examples/*.script; do
  if command -v python3 >/dev/null 2>&1; then
    python3 - "$example" "$manual" <<'PY' || { echo "the manual's copy of $example differs from the file"; exit 1; }
import sys
example, manual = open(sys.argv[1]).read(), open(sys.argv[2]).read()
sys.exit(0 if "```text\n" + example + "```" in manual else 1)
PY
  fi
done
example="$source_dir/docs/examples/buy-a-quest.script"

"$source_dir/scripts/progress" --stars 3 --quests 1 --data-dir "$work/data" >/dev/null
mkdir "$work/run"
if ! (cd "$work/run" && "$game" --headless --consent accept --data-dir "$work/data" --script "$example"); then
  echo "the manual's example failed"
  cat "$work/data/farm-shuttle.log"
  exit 1
fi
[ -s "$work/run/after-purchase.json" ] || { echo "the example's dump is not in the working folder"; exit 1; }
grep -q '\\"Stars\\":2' "$work/data/preferences.json" || { echo "the purchase was not saved"; cat "$work/data/preferences.json"; exit 1; }

"$source_dir/scripts/progress" --level 1 --data-dir "$work/level" >/dev/null
if ! (cd "$work/run" && "$game" --headless --consent accept --data-dir "$work/level" --script "$source_dir/docs/examples/win-level-1.script"); then
  echo "the manual's level example failed"
  cat "$work/level/farm-shuttle.log"
  exit 1
fi
grep -q "Level Completed" "$work/level/farm-shuttle.log" || { echo "the level example did not win level 1"; exit 1; }
echo "manual examples: ok"
