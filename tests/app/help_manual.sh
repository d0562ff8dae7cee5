#!/usr/bin/env bash
# Every manual that `--help` points to exists in the source tree (the commands it lists are checked against
# the script reader by the engine's ScriptManual tests).
set -euo pipefail
game=$1
source_dir=$2

help=$("$game" --help)
manuals=$(grep -o 'docs/[A-Za-z0-9_.-]*\.md' <<<"$help" | sort -u)
[ -n "$manuals" ] || { echo "--help names no manual"; exit 1; }
for manual in $manuals; do
  [ -s "$source_dir/$manual" ] || { echo "--help points to $manual, which does not exist"; exit 1; }
done
echo "help manual: ok ($manuals)"
