#!/usr/bin/env bash
# Installs, builds and starts the game on the shipped demo world.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLEN_TESTS=OFF -DVORLEN_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target vorlen game_folder
cd build/game && exec ./vorlen
