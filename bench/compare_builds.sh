#!/bin/bash
# Two builds of the battle benchmark side by side: each command runs RUNS times on one core,
# the two taking turns, and the table gives per battle the medians of the plain and fast
# rounds per second and of the fast/plain ratio, with the ratios' range.
#   bench/compare_builds.sh CORE RUNS "BEFORE COMMAND" "AFTER COMMAND"
# for example
#   bench/compare_builds.sh 11 7 "old/qx_battle_bench 200" "build/qx_battle_bench 200 0 1"
# Each command should run the battles once (runs 1), so that the turns alternate the builds.
set -euo pipefail
if [ $# -ne 4 ] || ! [[ $1 =~ ^[0-9]+$ && $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 CORE RUNS \"BEFORE COMMAND\" \"AFTER COMMAND\"" >&2
  exit 1
fi
core=$1 runs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 0; r < runs; r++)); do
  for k in 0 1; do
    cmd=$3
    [ $k -eq 1 ] && cmd=$4
    # The command's words are split as written; no shell reads them.
    read -r -a words <<<"$cmd"
    if ! taskset -c "$core" "${words[@]}" >"$out/$k.$r" 2>/dev/null; then
      echo "$0: \"$cmd\" failed" >&2
      exit 1
    fi
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for k in 0 1; do
  [ $k -eq 0 ] && echo "before: $3" || echo "after: $4"
  # Per run: one line per battle with its name, plain and fast rounds/s and ratio.
  for ((r = 0; r < runs; r++)); do
    awk '/ plain /{split($0, a, / +plain +/); name = a[1]; split(a[2], b, " "); plain = b[1]}
         / fast /&&!/fast\/plain/{split($0, a, / +fast +/); split(a[2], b, " "); fast = b[1]}
         /fast\/plain rounds per second:/{match($0, /second: [0-9.]+/); print name "\t" plain "\t" fast "\t" substr($0, RSTART + 8, RLENGTH - 8)}' \
      "$out/$k.$r"
  done >"$out/rows.$k"
  cut -f1 "$out/rows.$k" | awk '!seen[$0]++' | while IFS= read -r name; do
    grep -F "$name"$'\t' "$out/rows.$k" >"$out/one" || true
    plain=$(cut -f2 "$out/one" | median)
    fast=$(cut -f3 "$out/one" | median)
    ratio=$(cut -f4 "$out/one" | median)
    range=$(cut -f4 "$out/one" | sort -g | sed -n '1p;$p' | paste -sd-)
    printf '  %-38s plain %8.1f  fast %8.1f  fast/plain %.2f (%s)\n' "$name" "$plain" "$fast" "$ratio" "$range"
  done
done
