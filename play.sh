#!/usr/bin/env bash
# Installs what is missing for playing (scripts/install-deps.sh: the build
# tools, Qt, SDL2, libjpeg, xcb and the fonts; nothing the tests need),
# builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target morvane-quillet -j"$(nproc)"
exec build/morvane-quillet
