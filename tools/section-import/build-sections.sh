#!/usr/bin/env bash
# Rebuilds the shipped sections in data/Base from their sources: each themed
# section from its list in data/Base/src, "General" from all those lists and
# the Russian thesaurus (nouns only), without the words of excluded-words.txt.
# Usage: build-sections.sh [section-import]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
importer=${1:-$root/build/bin/section-import}
thesaurus=/usr/share/mythes/th_ru_RU_v2.dat
dictionary=/usr/share/hunspell/ru_RU.dic
excluded=$root/tools/section-import/excluded-words.txt
base=$root/data/Base

lists=()
for name in Scien_Tech Nature_Man History Art Ver_Port Child; do
  source=$base/src/$name.txt
  [ -f "$source" ] || { echo "нет списка $source" >&2; continue; }
  echo "== $name"
  "$importer" --strict --dic "$dictionary" --known "$thesaurus" --exclude "$excluded" --list "$source" "$base/$name.bs"
  lists+=(--list "$source")
done
echo "== General"
"$importer" --dic "$dictionary" --exclude "$excluded" "${lists[@]}" --thesaurus "$thesaurus" "$base/General.bs"
