#!/usr/bin/env bash
# Writes the generated templates of data/Templates with verdan-batch: each
# one the generator's template of its size, density and seed, central
# symmetry, chosen by eye among those that every section fills whole.
#   tools/template-maker/generated-templates.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
tool=${1:-build}/bin/verdan-batch
while read -r size density kind seed; do
  "$tool" template --size "$size" --symmetry central --density "$density" --seed "$seed" \
    --out "data/Templates/Симметричный $size $kind.shab" >/dev/null
done <<'LIST'
9x9 low редкий 10
9x9 high плотный 4
11x11 medium средний 10
13x13 low редкий 10
13x13 high плотный 7
15x15 low редкий 10
15x15 medium средний 1
15x15 high плотный 18
17x17 medium средний 10
19x19 high плотный 10
21x21 medium средний 11
23x23 low редкий 10
25x25 medium средний 10
25x25 high плотный 11
LIST
