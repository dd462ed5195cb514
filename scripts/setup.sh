#!/usr/bin/env bash
# Installs what building, playing and testing need; does nothing when all of it is there.
set -euo pipefail
packages=(g++ cmake make pkg-config liballegro4-dev libgtest-dev
          libx11-dev libasound2-dev xvfb xauth xdotool freepats
          clang libclang-rt-14-dev)  # clang and libFuzzer: scripts/fuzz.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
