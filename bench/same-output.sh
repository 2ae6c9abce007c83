#!/usr/bin/env bash
# Compares the files of two builds of verdan-batch byte for byte: every
# shipped template filled from each of the seven sections with three seeds,
# by the tool before a change and by the tool after it. Both read the data
# beside the new tool (sections, Def.txt, the cell picture): the old one runs
# from a copy of itself placed beside a copy of that data.
#   bench/same-output.sh OLD/verdan-batch NEW/verdan-batch
# Exit status 0 when every file and every report line agree.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OLD_TOOL NEW_TOOL" >&2; exit 2; }
new=$(realpath "$2")
templates="$(cd "$(dirname "$0")/.." && pwd)/data/Templates"
sections=(General Scien_Tech Nature_Man History Art Ver_Port Child)
seeds=(1 20240501 18446744073709551615)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/old-app"
cp -r "$(dirname "$new")"/{Def.txt,Base,Panel} "$work/old-app/"
cp "$1" "$work/old-app/verdan-batch"
old=$work/old-app/verdan-batch

runs=0
differences=0
for template in "$templates"/*.shab; do
  for section in "${sections[@]}"; do
    for seed in "${seeds[@]}"; do
      for side in old new; do
        tool=$old
        [ "$side" = new ] && tool=$new
        "$tool" fill "$template" --section "$section" --seed "$seed" --out "$work/$side" >"$work/$side.report"
      done
      runs=$((runs + 1))
      for file in Cross_Free.bmp Cross_Fill.bmp Question.rtf Main.cpr; do
        cmp -s "$work/old/$file" "$work/new/$file" ||
          { echo "differs: $file of $(basename "$template"), $section, seed $seed"; differences=$((differences + 1)); }
      done
      cmp -s "$work/old.report" "$work/new.report" ||
        { echo "differs: the report of $(basename "$template"), $section, seed $seed"; differences=$((differences + 1)); }
    done
  done
done
echo "$runs fills compared, $differences differences"
[ "$differences" -eq 0 ]
