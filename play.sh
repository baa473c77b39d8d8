#!/usr/bin/env bash
# Installs what is needed, builds the game (not its tests) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what playing needs: the game, and its sounds unless the build was set up without them.
targets=(korvane)
grep -q '^KORVANE_SOUNDS:BOOL=OFF' build/CMakeCache.txt || targets+=(korvane_sounds)
cmake --build build -j"${KORVANE_JOBS:-$(nproc)}" --target "${targets[@]}"
cd build/run
exec ../korvane
