#!/usr/bin/env bash
# Sets up the machine, builds everything and starts the game; arguments go to qx, which gets the
# generator just built for its random maps (an own -mapgen in the arguments comes first and wins).
# The build's output goes to build/build.log: shown when the build fails, one line on standard
# error when something was rebuilt, nothing when nothing changed (so `./play.sh -v` prints just
# the version).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
mkdir -p build
if ! bash scripts/build.sh build >build/build.log 2>&1; then
  cat build/build.log >&2
  echo "play.sh: the build failed" >&2
  exit 1
fi
if grep -qE 'Building|Linking|Generating' build/build.log; then
  echo "play.sh: rebuilt (see build/build.log)" >&2
fi
exec ./build/qx "$@" -mapgen build/qxmapgen
