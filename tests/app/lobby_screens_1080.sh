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
check_lobby_screens
