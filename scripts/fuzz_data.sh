#!/usr/bin/env bash
# scripts/fuzz_data.sh TARGET [RUNS] [libFuzzer options...]: builds the data loaders' fuzz targets
# with clang in build-fuzz/ (address and undefined sanitizers) and fuzzes TARGET (picture, midi,
# dat, config) for RUNS inputs (default 10 million; add -fork=N to share them among N processes),
# from its seeds and tests/fuzz/corpus/TARGET.hex. The inputs it keeps are merged into that corpus
# file, which the normal test builds replay. The run's log is build-fuzz/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz_data.sh TARGET [RUNS] [options...]}
runs=${2:-10000000}
shift $(( $# > 1 ? 2 : 1 ))
bash scripts/setup.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQX_FUZZ=ON -DQX_TESTS=OFF -DQX_BENCH=OFF -DQX_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$target" fuzz_seeds fuzz_hex >/dev/null
bin=build-fuzz/fuzz
work=build-fuzz/corpus/$target
rm -rf "$work" "$work.min"
mkdir -p "$work" "$work.min"
"$bin/fuzz_seeds" build-fuzz/seeds
cp build-fuzz/seeds/"$target"/* "$work"/
[ -f "tests/fuzz/corpus/$target.hex" ] && "$bin/fuzz_hex" unpack "tests/fuzz/corpus/$target.hex" "$work"
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1
# Findings are written to build-fuzz/TARGET-crash-..., -leak-..., -timeout-...
"$bin/fuzz_$target" -runs="$runs" -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
  -artifact_prefix="build-fuzz/$target-" "$@" "$work" 2>&1 | tee "build-fuzz/$target.log" | grep -E 'ERROR|stat::' || true
"$bin/fuzz_$target" -merge=1 "$work.min" "$work" >/dev/null 2>&1
"$bin/fuzz_hex" pack "$work.min" "tests/fuzz/corpus/$target.hex"
# One process prints its count as a stat line; a -fork=N run as its last "#count:" line.
grep -E 'stat::number_of_executed_units|ERROR' "build-fuzz/$target.log" || grep -E '^#[0-9]+: ' "build-fuzz/$target.log" | tail -n 1
