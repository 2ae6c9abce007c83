#!/usr/bin/env bash
# Checks the C++ sources against .clang-format with clang-format 14.
#   scripts/check-format.sh          every tracked .cpp and .h file
#   scripts/check-format.sh BASE     only the lines changed since the commit BASE
# Shows what clang-format would change; exits with 1 when it would change anything.
# scripts/check-format.sh --fix formats every tracked file in place.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh clang-format-14

sources() { git ls-files -z -- '*.cpp' '*.h'; }

case "${1:-}" in
  "")
    sources | xargs -0 clang-format-14 --dry-run --Werror || exit 1
    ;;
  --fix)
    sources | xargs -0 clang-format-14 -i
    ;;
  *)
    changes=$(git diff -U0 --no-color "$1" -- '*.cpp' '*.h' | clang-format-diff-14 -p1)
    if [ -n "$changes" ]; then
      printf '%s\n' "$changes"
      echo "Строки выше не следуют .clang-format (scripts/check-format.sh --fix или clang-format-14 -i)." >&2
      exit 1
    fi
    ;;
esac
