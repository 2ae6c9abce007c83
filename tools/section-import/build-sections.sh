#!/usr/bin/env bash
# Rebuilds the shipped sections in data/Base from their sources: each themed
# section from its list in data/Base/src, "General" from all those lists and
# its own (src/General.txt). Every list line must keep the importer's rules,
# the editor's among them (accepted-nouns.txt, accepted-abbreviations.txt and
# excluded-words.txt beside this script): a line that breaks one stops its
# section with the file and the line named.
# Usage: build-sections.sh [section-import [output folder, default data/Base]]
#
# To see every line of every list that breaks a rule, with file:line and the
# rule's name, while nothing is written and the run goes on to the end:
#     tools/section-import/build-sections.sh --check [section-import]
# (General's run repeats the themed lists' lines; grep for a list's name.)
set -euo pipefail
check=()
if [ "${1:-}" = "--check" ]; then check=(--check); shift; fi
root=$(cd "$(dirname "$0")/../.." && pwd)
importer=${1:-$root/build/bin/section-import}
rules=(--dic /usr/share/hunspell/ru_RU.dic --accept "$root/tools/section-import/accepted-nouns.txt"
       --abbreviations "$root/tools/section-import/accepted-abbreviations.txt"
       --exclude "$root/tools/section-import/excluded-words.txt")
base=$root/data/Base
out=${2:-$base}
# The section file to write, or nothing in a check.
target() { [ ${#check[@]} -gt 0 ] || echo "$out/$1.bs"; }

# A list with a bad line stops only its own section; the script then fails.
status=0
lists=()
for name in Scien_Tech Nature_Man History Art Ver_Port Child; do
  source=$base/src/$name.txt
  [ -f "$source" ] || { echo "нет списка $source" >&2; continue; }
  echo "== $name"
  "$importer" --strict "${rules[@]}" "${check[@]}" --list "$source" $(target "$name") || status=1
  lists+=(--list "$source")
done
echo "== General"
# The union of the lists: a word of an earlier list is passed over, any
# other broken rule (a question two answers of one length share) stops it.
"$importer" --strict "${rules[@]}" "${check[@]}" "${lists[@]}" --list "$base/src/General.txt" \
  $(target General) || status=1
exit $status
