#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60),
# starting from the seed corpora under fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
./scripts/deps.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDAN_FUZZ=ON \
  -DVERDAN_WITH_UI=OFF -DVERDAN_WITH_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target verdan_fuzzers
for target in build-fuzz/fuzz/*Fuzz; do
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  case $name in
    Template*|Editor*) seeds=(data/Templates/*.shab) ;;
    Section*|BaseHeader*) seeds=(data/Base/*.bs) ;;
    Project*) seeds=(fuzz/seeds/project/*) ;;
    *) seeds=() ;;
  esac
  for dir in fuzz/corpus/"$name" tests/data/fuzz/"$name"; do
    [ -d "$dir" ] && seeds+=("$dir"/*)
  done
  [ ${#seeds[@]} -gt 0 ] && cp -n "${seeds[@]}" "$corpus"/ 2>/dev/null || true
  echo "== $name ($seconds s)"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" 2>&1 | grep -E 'stat::|cov:.*exec/s|ERROR|SUMMARY' | tail -6
done
