#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only those missing).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libtcod-dev libsdl2-dev libsfml-dev libgtest-dev googletest xvfb "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
