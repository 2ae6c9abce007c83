#!/usr/bin/env bash
# Times the complete fill of verdan-batch against the batch filler of Qxw, a
# peer crossword program from Debian, as whole processes on the same grids
# and words, and prints each budget beside its figures. Installs qxw when
# missing. RUNS (default 20) runs per grid and program; QXW_TIMEOUT (default
# 300) seconds for one Qxw run. The tests never run this.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh qxw

runs=${RUNS:-20}
qxw_timeout=${QXW_TIMEOUT:-300}
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVERDAN_WITH_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target verdan-batch qxw-inputs >/dev/null
batch=build-bench/bin/verdan-batch
inputs=build-bench/bench/qxw-inputs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$inputs words /usr/share/hunspell/ru_RU.dic "$work/all.bs" "$work/all.txt" >/dev/null
$inputs words /usr/share/hunspell/ru_RU.dic "$work/no7.bs" "$work/no7.txt" --without-restricted >/dev/null
$inputs lattice 15 8 3 "$work/dense.shab"
$inputs densest "$work/densest.shab"
general=build-bench/bin/Base/General.bs
# Qxw gets General's words as a plain list.
iconv -f cp1251 -t utf-8 "$general" | tail -n +4 | cut -f1 | tr -d '\r' > "$work/general.txt"

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }

# ours TEMPLATE SECTION: "ms complete" per seed 1..runs, one per line.
ours() {
  for seed in $(seq 1 "$runs"); do
    local t0 t1 line
    t0=$(now)
    line=$("$batch" fill "$1" --complete --time-limit 60 --seed "$seed" --section "$2" --out "$work/out")
    t1=$(now)
    echo "$(ms "$t0" "$t1") $([[ $line == *"(100%)" ]] && echo 1 || echo 0)"
  done
}

# theirs TEMPLATE WORDLIST [RUNS]: "ms complete" per run.
theirs() {
  "$inputs" deck "$1" "$work/deck.qxd"
  for _ in $(seq 1 "${3:-$runs}"); do
    local t0 t1 status=0
    t0=$(now)
    timeout "$qxw_timeout" /usr/games/qxw -b -a RU -d "$2" "$work/deck.qxd" >/dev/null 2>&1 || status=$?
    t1=$(now)
    echo "$(ms "$t0" "$t1") $([[ $status == 0 ]] && echo 1 || echo 0)"
  done
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2))}'; }
slowest() { sort -n | tail -1; }
complete() { awk '{c+=$2} END {print c "/" NR}'; }

row() {  # name template section wordlist [qxw runs]
  local o q
  o=$(ours "$2" "$3")
  q=$(theirs "$2" "$4" "${5:-$runs}")
  local om qm os qs
  om=$(cut -d' ' -f1 <<<"$o" | median); os=$(cut -d' ' -f1 <<<"$o" | slowest)
  qm=$(cut -d' ' -f1 <<<"$q" | median); qs=$(cut -d' ' -f1 <<<"$q" | slowest)
  printf '%-34s ours: complete %s, median %s ms, slowest %s ms | Qxw: complete %s, median %s ms, slowest %s ms | median ratio %s\n' \
    "$1" "$(complete <<<"$o")" "$om" "$os" "$(complete <<<"$q")" "$qm" "$qs" \
    "$(awk -v a="$qm" -v b="$om" 'BEGIN {printf "%.1f", a / b}')"
}

echo "== $(date -u +%F), $(nproc) cores, $runs runs each; whole processes"
for t in build-bench/bin/Templates/*.shab; do
  w=$(head -1 "$t" | tr -d '\r'); h=$(( $(wc -l < "$t") ))
  [ "$w" -le 15 ] && [ "$h" -le 15 ] && row "$(basename "$t") / General" "$t" "$general" "$work/general.txt"
done
row "Большой 40x40 / General" "build-bench/bin/Templates/Большой 40x40.shab" "$general" "$work/general.txt"
row "dense 15x15 / dictionary without 7" "$work/dense.shab" "$work/no7.bs" "$work/no7.txt"
row "Большой 40x40 / dictionary" "build-bench/bin/Templates/Большой 40x40.shab" "$work/all.bs" "$work/all.txt"
row "densest 40x40, 254 slots / dictionary" "$work/densest.shab" "$work/all.bs" "$work/all.txt" 1
