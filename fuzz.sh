#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60),
# starting from the seed corpora under fuzz/corpus/<target>/. Inputs may grow to
# twice the file size limit the targets read with (kFileLimit in fuzz/FuzzFile.h),
# so that the refusal of a file too large and the readers' line limits are reached.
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
    Section*|BaseHeader*) seeds=(fuzz/seeds/section/*) ;;
    Project*) seeds=(fuzz/seeds/project/*) ;;
    Def*) seeds=(data/Def.txt) ;;
    Ipuz*) seeds=(fuzz/seeds/ipuz/*) ;;
    *) seeds=() ;;
  esac
  for dir in fuzz/corpus/"$name" tests/data/fuzz/"$name"; do
    [ -d "$dir" ] && seeds+=("$dir"/*)
  done
  [ ${#seeds[@]} -gt 0 ] && cp -n "${seeds[@]}" "$corpus"/ 2>/dev/null || true
  # One input just over the limit, the first seed repeated, to start from the refusal.
  [ ${#seeds[@]} -gt 0 ] && [ ! -e "$corpus/oversize" ] &&
    { while cat "${seeds[0]}"; do :; done; } 2>/dev/null | head -c 32769 >"$corpus/oversize" || true
  echo "== $name ($seconds s)"
  "$target" -max_total_time="$seconds" -max_len=65536 -len_control=0 -print_final_stats=1 "$corpus" 2>&1 | grep -E 'stat::|cov:.*exec/s|ERROR|SUMMARY' | tail -6
done
