#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# In CI (CI=true) a second pass runs the tests under ASan and UBSan, and the
# fuzz targets are built and run for a few seconds each over their corpora.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
# The sources follow .clang-format (scripts/check-format.sh --fix formats them).
./scripts/check-format.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

if [ "${CI:-}" = "true" ] || [ "${VERDAN_SANITIZE:-}" = "1" ]; then
  echo "== sanitizer pass (ASan + UBSan) =="
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVERDAN_SANITIZE=ON -DVERDAN_WITH_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi

if [ "${CI:-}" = "true" ]; then
  echo "== fuzz targets, 3 s each =="
  ./fuzz.sh 3
fi
