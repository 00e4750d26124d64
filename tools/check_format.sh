#!/usr/bin/env bash
# Fails when a tracked C++ file (.h, .cpp) differs from what clang-format
# makes of it with the repo's .clang-format, and lists those files.
#
#   tools/check_format.sh         check only
#   tools/check_format.sh --fix   format the drifting files in place
#
# Every .h/.cpp in the tree is ours (sdk/ included); there is no vendored code.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1

mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
# One clang-format per batch of files: each drifting line is reported as
# "file:line:col: warning: code should be clang-formatted".
mapfile -t drift < <(printf '%s\0' "${files[@]}" | xargs -0 -n 100 -P 4 clang-format --dry-run 2>&1 \
  | grep -E '^[^:]+:[0-9]+:[0-9]+: (warning|error):' | cut -d: -f1 | sort -u)
if [ ${#drift[@]} -eq 0 ]; then
  echo "check_format: ${#files[@]} files match .clang-format"
  exit 0
fi
if [ $fix -eq 1 ]; then
  # Sorting includes can take a second pass to settle.
  clang-format -i "${drift[@]}"
  clang-format -i "${drift[@]}"
  echo "check_format: formatted ${#drift[@]} file(s):"
  printf '  %s\n' "${drift[@]}"
  exit 0
fi
echo "check_format: ${#drift[@]} file(s) differ from .clang-format (tools/check_format.sh --fix formats them):" >&2
printf '  %s\n' "${drift[@]}" >&2
clang-format --dry-run "${drift[@]}" 2>&1 | head -n 60 >&2
exit 1
