#!/usr/bin/env bash
# The render test scene opens in a real window under a virtual X server and its screenshot shows a
# picture (meshes, panel, text), not a blank or single-colour frame.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene=RenderTestScene
label="window screenshot"
min_colours=50
source "$(dirname "$0")/lib/not_blank.sh"
