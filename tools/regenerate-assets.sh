#!/bin/sh
# Rebuilds the generators and redraws every picture and sound under assets/.
# The board scenes come first: the menu's level pictures and locks are made
# from them. Usage: tools/regenerate-assets.sh [build-dir] [overlay-dir]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-tools}
overlay=${2:-}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DMQ_BUILD_TOOLS=ON -DBUILD_TESTING=OFF >/dev/null
targets=artgen
[ -d "$here/tools/scenegen" ] && targets="scenegen artgen"
cmake --build "$build" --target $targets

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ -d "$here/tools/scenegen" ]; then
    "$build/tools/scenegen/scenegen" "$here/assets"
fi
if [ -n "$overlay" ]; then
    "$build/tools/artgen/artgen" --assets "$here/assets" --overlay "$overlay"
else
    "$build/tools/artgen/artgen" --assets "$here/assets"
fi
