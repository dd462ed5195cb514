#!/usr/bin/env bash
# fuzz.sh [RUNS [TARGET...]]: builds the network fuzz targets with clang and libFuzzer in
# build-fuzz/, runs each for RUNS inputs (default 10000000; at most 4 at a time, one core each),
# then folds the inputs that found new paths into the committed corpora
# tests/game/net/fuzz/corpus/<target>.txt (one input per line, in hexadecimal), which the test suite
# replays. With RUNS 0 it only writes the seed corpora that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(netmess reply netconf netmap netkey wwwlist http)
corpus=tests/game/net/fuzz/corpus
work=build-fuzz/corpus
mkdir -p "$corpus"

hex() { od -An -v -tx1 | tr -d ' \n'; echo; }
# Seeds: printf texts, one input each.
seeds() {
  case $1 in
    netmess)
      for s in 'OK' '  OK  ' 'OK 3' "OK 1,0,'Red'" 'LOCAL 2 , 1 , "Blue team"' ",5" ", ,5" "OK 'unclosed" \
               'OK a,,b' "OK 'a,b'" 'OK "it'"'"'s"' 'OK , 3' 'OK a\310z' 'ERR' 'ok' 'TEAMSTARTINFO 4' \
               'CHATLISTEN' 'NOBODY' "'OK' 1" 'OK\r\n'; do printf "$s" | hex; done ;;
    reply)
      for s in 'OK' 'OK 3' 'OK -1' 'OK 99999999999999' "LOCAL 2,1,'Red'" "NETWORK 3,2,'A very long name'" \
               'NOBODY' 'NOBODY 1' 'LOCAL 1,2' "OK 3,1,'Name'" "OK 'Bob','hello there'" "\024OK 'a','b'" \
               "OK 'a'" 'ERR'; do printf "$s" | hex; done ;;
    netconf)
      printf '2\r\n16\r\n0\r\n16\r\n16\r\n32\r\n16\r\n4\r\n2\r\n1\r\n8\r\n' | hex
      printf '3\n-1\n99999999999\n 7x\n\n40\n-3\n5\n3\n2\n9\n' | hex
      printf '1\n2\n' | hex ;;
    netmap)
      # res byte, header (size 87, 40 x 30, names), body: a frame of walls around a free inside
      { printf '\010\127\000\000\000\050\000\036\000session'; head -c 41 /dev/zero; printf '\050'
        for r in $(seq 28); do printf '\001\332\001'; done; printf '\050\000'; } | hex
      printf '\004\011\000\000\000\100\000\100\000' | { cat; head -c 48 /dev/zero; } | hex
      printf '\004\377\377\377\177\100\000\100\000' | { cat; head -c 48 /dev/zero; } | hex ;;
    wwwlist)
      printf "  \\n'127.0.0.1', 8035, 'a', 'b', 86400, 2, 6, 1, 'A fine game'\\n'10.0.0.1',1,'','',5,6,6,0,'full'\\n" | hex
      printf "'10.0.0.3',9,'','',1,1,6,0,'it''s ok'\\nshort line\\n'x', 70000, '', '', 1, 1, 2, 0, 'c'\\n" | hex ;;
    http)
      printf 'HTTP/1.1 200 OK\r\nA: b\r\n\r\nline one\r\nx\r\n\r\nline two\n' | hex
      printf 'HTTP/1.1 404 Not Found\r\n\r\n' | hex
      printf 'HTTP/1.1\r\n' | hex
      printf 'host.example:8053/list.txt.php?x=1' | hex ;;
    netkey)
      printf '05AF00n0\001\002\003\004' | hex
      printf 'fa9\001G0-z\000\000\000\200' | hex ;;
  esac
}

for t in "${targets[@]}"; do
  [ -s "$corpus/$t.txt" ] || seeds "$t" > "$corpus/$t.txt"
done
[ "$runs" -gt 0 ] || exit 0

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQX_FUZZ=ON -DQX_TESTS=OFF -DQX_BENCH=OFF -DQX_WERROR=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

run_one() {
  local t=$1 dir=$work/$1
  rm -rf "$dir" "$dir.min"
  mkdir -p "$dir" "$dir.min"
  local i=0
  grep -v '^#' "$corpus/$t.txt" | while read -r line; do
    i=$((i + 1))
    printf '%b' "$(printf '%s' "$line" | sed 's/../\\x&/g')" > "$dir/seed$i"
  done
  # Stdout is the game's log (rules and map refusals): closed to keep the run fast.
  ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/fuzz_"$t" -runs="$runs" -max_len=4096 -rss_limit_mb=2048 \
    -timeout=10 -close_fd_mask=1 -print_final_stats=1 "$dir" > "$work/$t.log" 2>&1
  build-fuzz/fuzz/fuzz_"$t" -merge=1 -close_fd_mask=1 "$dir.min" "$dir" >> "$work/$t.merge.log" 2>&1
  { echo "# fuzz_$t corpus, written by scripts/fuzz.sh"; for f in "$dir.min"/*; do hex < "$f"; done; } > "$corpus/$t.txt"
  echo "$t: $(grep -E '^stat::number_of_executed_units' "$work/$t.log" | awk '{print $2}') inputs," \
       "$(grep -c -v '^#' "$corpus/$t.txt") in the corpus"
}

mkdir -p "$work"
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge 4 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
for p in "${pids[@]}"; do wait "$p"; done
