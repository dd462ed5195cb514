#!/usr/bin/env bash
# Sets up the machine, builds everything and starts the game; arguments go to qx, which gets the
# generator just built for its random maps (an own -mapgen in the arguments comes first and wins).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/qx "$@" -mapgen build/qxmapgen
