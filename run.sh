#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/build.sh" default starstep
exec "$root/build/starstep" "$@"
