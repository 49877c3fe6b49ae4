#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  qt6-base-dev libsdl2-dev libgl-dev libjpeg-dev
  fonts-noto-core fonts-dejavu-core fonts-wine fonts-liberation2
  libxcb1-dev
  xvfb xauth xdotool x11-utils imagemagick python3 openbox
  pulseaudio pulseaudio-utils
)
[ "${1:-}" = "--with-tools" ] && packages+=(sox)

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
