#!/usr/bin/env bash
# Rebuilds the shipped sections in data/Base from their sources: each themed
# section from its list in data/Base/src, "General" from all those lists and
# its own (src/General.txt). Every list line must keep the importer's rules
# (accepted-nouns.txt and excluded-words.txt beside this script).
# Usage: build-sections.sh [section-import [output folder, default data/Base]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
importer=${1:-$root/build/bin/section-import}
rules=(--dic /usr/share/hunspell/ru_RU.dic --accept "$root/tools/section-import/accepted-nouns.txt"
       --exclude "$root/tools/section-import/excluded-words.txt")
base=$root/data/Base
out=${2:-$base}

# A list with a bad line stops only its own section; the script then fails.
status=0
lists=()
for name in Scien_Tech Nature_Man History Art Ver_Port Child; do
  source=$base/src/$name.txt
  [ -f "$source" ] || { echo "нет списка $source" >&2; continue; }
  echo "== $name"
  "$importer" --strict "${rules[@]}" --list "$source" "$out/$name.bs" || status=1
  lists+=(--list "$source")
done
echo "== General"
# The union of the lists: a word of an earlier list is passed over, any
# other broken rule (a question two answers of one length share) stops it.
"$importer" --strict "${rules[@]}" "${lists[@]}" --list "$base/src/General.txt" "$out/General.bs" || status=1
exit $status
