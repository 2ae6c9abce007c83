#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs each
# with repetitions, printing the median of every measurement (REPETITIONS,
# default 5). The tests never run this.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

repetitions=${REPETITIONS:-5}
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVERDAN_WITH_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target verdan_benches

for bench in build-bench/bench/*Bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true 2>&1 |
    grep -E '^Benchmark|_median|Budget:|ERROR|error' || { echo "$bench failed" >&2; exit 1; }
done
