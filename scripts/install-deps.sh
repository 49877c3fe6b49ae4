#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   scripts/install-deps.sh           what building and playing the game needs (play.sh)
#   scripts/install-deps.sh --test    that, and what the tests need (test.sh)
# --with-tools adds what the artwork and sound generators need (sox).
set -euo pipefail

# Building and playing: the compiler and build tools, Qt, SDL2 (the sounds),
# libjpeg (the player's background), xcb (boards kept off the taskbar) and the
# fonts the game writes its texts in.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libsdl2-dev libgl-dev libjpeg-dev libxcb1-dev
  fonts-noto-core fonts-dejavu-core fonts-wine fonts-liberation2
)
# The tests alone: clang for the fuzz targets (libFuzzer) and clang-format;
# an X server of their own with the tools that click, look and take
# screenshots, and a window manager (openbox) that frames the dialogs; Xephyr
# and xrandr for a screen whose size changes under the game; a
# sound server whose output they record; Python for the include check and
# the judge of the recordings.
test_packages=(
  clang libclang-rt-dev clang-format
  xvfb xauth xdotool x11-utils imagemagick openbox
  xserver-xephyr x11-xserver-utils
  pulseaudio pulseaudio-utils
  python3
)

packages=("${play_packages[@]}")
for arg in "$@"; do
  case "$arg" in
    --test) packages+=("${test_packages[@]}") ;;
    --with-tools) packages+=(sox) ;;
    *) echo "usage: $0 [--test] [--with-tools]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
