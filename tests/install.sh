#!/usr/bin/env bash
# Installs the build into a new prefix, moves that, and starts the game from it: tests/install.sh BUILD_FOLDER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/first" >/dev/null
grep -qF "Exec=\"$work/first/bin/starstep\"" "$work/first/share/applications/starstep.desktop"
test -s "$work/first/share/icons/hicolor/256x256/apps/starstep.png"
test -s "$work/first/share/doc/starstep/licences/dosis.txt"
mv "$work/first" "$work/moved"

cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$work/moved/bin/starstep" --data-dir "$work/data" &
game=$!
until [[ -s $work/data/Save/GameData.sav ]]; do # it has booted
    kill -0 "$game"
    sleep 0.1
done
sleep 1
kill "$game"
wait "$game"
