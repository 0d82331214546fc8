#!/usr/bin/env bash
# The soak test for longer: seeded random input on every demo level under
# AddressSanitizer and UndefinedBehaviorSanitizer (the build CI makes).
#
#   scripts/soak.sh              10000 frames a level
#   scripts/soak.sh 50000 7      50000 frames a level, input seed 7
set -euo pipefail
cd "$(dirname "$0")/.."
FRAMES=${1:-10000}
SEED=${2:-20261219}
BUILD_DIR=${BUILD_DIR:-build-asan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DVORLEN_SANITIZE=ON -DVORLEN_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1 >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target test_play
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$BUILD_DIR/tests"
VORLEN_SOAK_FRAMES=$FRAMES VORLEN_SOAK_SEED=$SEED ./test_play --gtest_filter='Soak.*'
