#!/usr/bin/env bash
# Times the complete fill of verdan-batch as whole processes on dense grids:
# woven lattices (slots on every other row and column, crossing at every
# other cell) of 9-letter and of mixed slots, 15 × 15 to 40 × 40, and dense
# 15 × 15 and 30 × 30 lattices, seeds 1..RUNS (default 20) each. Prints per
# grid the slots filled (median, fewest), how many seeds filled all, and the
# median and slowest time. BATCH (default the Release build's verdan-batch)
# is the tool to time, WORDS the section (default: the spelling dictionary
# without Ж З Ш Щ Ь Ю Я), LIMIT the --time-limit (default 10), GRIDS the
# grids instead of the list below (as its lines, separated by ";"). The tests
# never run this.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

runs=${RUNS:-20}
limit=${LIMIT:-10}
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVERDAN_WITH_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target verdan-batch qxw-inputs >/dev/null
batch=${BATCH:-build-bench/bin/verdan-batch}
inputs=build-bench/bench/qxw-inputs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words=${WORDS:-}
if [ -z "$words" ]; then
  words=$work/no7.bs
  $inputs words /usr/share/hunspell/ru_RU.dic "$words" "$work/no7.txt" --without-restricted >/dev/null
fi

grids=(
  "woven 19 9" "woven 29 9" "woven 39 9" "woven 40 9"
  "woven 25 5,7,9,3" "woven 33 7,5,9" "woven 35 3,5,7,9,9" "woven 39 9,7,5,3"
  "lattice 15 8 3" "lattice 15 9 2" "lattice 15 7 3" "lattice 15 6 2"
  "lattice 30 10 1" "lattice 30 10 3"
)
[ -n "${GRIDS:-}" ] && IFS=';' read -r -a grids <<<"$GRIDS"
now() { date +%s%N; }
echo "== $(date -u +%F), $(nproc) cores, $runs seeds each, --time-limit $limit; whole processes"
for grid in "${grids[@]}"; do
  # shellcheck disable=SC2086
  $inputs $grid "$work/grid.shab"
  slots=$("$batch" info "$work/grid.shab" | head -1 | cut -d' ' -f3)
  results=()
  for seed in $(seq 1 "$runs"); do
    t0=$(now)
    line=$("$batch" fill "$work/grid.shab" --complete --time-limit "$limit" --seed "$seed" --section "$words" --out "$work/out")
    t1=$(now)
    filled=$(sed -E 's/^Заполнено ([0-9]+) .*/\1/' <<<"$line")
    results+=("$(( (t1 - t0) / 1000000 )) $filled")
  done
  times=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | sort -n)
  fills=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | sort -n)
  median() { awk '{a[NR] = $1} END {printf "%g", NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
  printf '%-22s %3d slots: filled median %5s, fewest %3d, complete %2d/%d; median %6s ms, slowest %6d ms\n' \
    "$grid" "$slots" "$(median <<<"$fills")" "$(head -1 <<<"$fills")" "$(grep -cx "$slots" <<<"$fills" || true)" \
    "$runs" "$(median <<<"$times")" "$(tail -1 <<<"$times")"
done
