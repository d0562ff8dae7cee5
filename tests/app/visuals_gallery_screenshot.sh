#!/usr/bin/env bash
# The gallery of the game's looks opens in a real window under a virtual X server and its screenshot shows
# a rich picture (animals in their coats, buses, props), not a blank or nearly flat frame.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene=VisualsGalleryScene
label="visuals gallery screenshot"
min_colours=80
source "$(dirname "$0")/lib/not_blank.sh"
