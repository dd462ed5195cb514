#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   ./test.sh            normal build in build/
#   ./test.sh --sanitize address and undefined sanitizers, in build-asan/
#   ./test.sh --native   -O3 -march=native, in build-native/
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# Warnings fail every test build.
dir=build; opts=(-DQX_WERROR=ON)
case "${1:-}" in
  --sanitize) dir=build-asan; opts+=(-DQX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DQX_BENCH=OFF) ;;
  --native) dir=build-native; opts+=(-DQX_NATIVE=ON -DCMAKE_BUILD_TYPE=Release -DQX_BENCH=OFF) ;;
  "") ;;
  *) echo "usage: ./test.sh [--sanitize|--native]" >&2; exit 2 ;;
esac
bash scripts/build.sh "$dir" "${opts[@]}"
# Leaks fail the sanitizer suite; tests/lsan.supp names the few the library keeps by itself.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
cd "$dir"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
  ctest --output-on-failure -j"$(nproc)" --timeout 600
