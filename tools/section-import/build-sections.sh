#!/usr/bin/env bash
# Rebuilds the shipped sections in data/Base from their sources: each themed
# section from its list in data/Base/src, "General" from all those lists, its
# own list of short words (src/General.txt) and the Russian thesaurus (nouns
# only), without the words of excluded-words.txt.
# Usage: build-sections.sh [section-import [output folder, default data/Base]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
importer=${1:-$root/build/bin/section-import}
thesaurus=/usr/share/mythes/th_ru_RU_v2.dat
dictionary=/usr/share/hunspell/ru_RU.dic
excluded=$root/tools/section-import/excluded-words.txt
base=$root/data/Base
out=${2:-$base}

# A list with a bad line stops only its own section; the script then fails.
status=0
lists=()
for name in Scien_Tech Nature_Man History Art Ver_Port Child; do
  source=$base/src/$name.txt
  [ -f "$source" ] || { echo "нет списка $source" >&2; continue; }
  echo "== $name"
  "$importer" --strict --dic "$dictionary" --known "$thesaurus" --exclude "$excluded" --list "$source" "$out/$name.bs" ||
    status=1
  lists+=(--list "$source")
done
echo "== General"
# Its own list is checked alone first: there a dropped line is an error too.
own=$base/src/General.txt
check=$(mktemp)
"$importer" --strict --dic "$dictionary" --known "$thesaurus" --exclude "$excluded" --list "$own" "$check" >/dev/null ||
  status=1
rm -f "$check"
"$importer" --dic "$dictionary" --exclude "$excluded" "${lists[@]}" --list "$own" --thesaurus "$thesaurus" \
  "$out/General.bs" || status=1
exit $status
