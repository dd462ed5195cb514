#!/usr/bin/env bash
# Sets up the machine, builds everything and starts the game; arguments go to qx.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/qx "$@"
