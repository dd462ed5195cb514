#!/bin/sh
# The fast fighter loops must hold their prefetch instructions: a compiler that finds a
# prefetching helper pure drops its calls without a word, and the loop silently slows down.
# Each loop holds the 17 prefetch sites of the stages (the cell and its direction table entry
# ahead, before the loop and in it; half way the grid, area and picture rows and the neighbours)
# for each of its two table settings.
# Arguments: the object files of the battle library.
set -eu
obj=
for f in "$@"; do
  case "$f" in *fighter_fast.cpp.o) obj=$f ;; esac
done
[ -n "$obj" ] || { echo "no fighter_fast object among: $*"; exit 1; }
objdump -d --no-show-raw-insn "$obj" | awk '
  /^[0-9a-f]+ <.*>:$/ { fn = $2; next }
  fn ~ /run_grid_(avx2|sse41|bytes)/ { seen[fn] = 1; if ($0 ~ /prefetch/) n[fn]++ }
  END {
    bad = 0; k = 0
    for (f in seen) {
      k++
      printf "%s: %d prefetch instructions\n", f, n[f]
      if (n[f] < 34) bad = 1
    }
    if (k < 1) { print "the fighter loops were not found in the object"; bad = 1 }
    exit bad
  }'
