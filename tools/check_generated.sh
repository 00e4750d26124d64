#!/usr/bin/env bash
# Reruns content generators and fails if what they write differs from the
# resources in the tree, so a hand edit of a generated file (or a generator
# that no longer makes what is committed) is caught before the next person
# reruns the generator and loses it.
#
#   tools/check_generated.sh                 every tools/gen_*.py
#   tools/check_generated.sh gen_hud.py ...  only the ones named
#
# The generators run in a scratch copy of tools/ and resources/, so the
# working tree is left as it is. Exit 0: all match; 1: a difference (listed
# and shown); 2: a generator failed.
set -u

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp -a "$root/tools" "$root/resources" "$scratch/"

if [ $# -gt 0 ]; then
  gens=("$@")
else
  gens=()
  for g in "$root"/tools/gen_*.py; do gens+=("$(basename "$g")"); done
fi

status=0
for g in "${gens[@]}"; do
  g=$(basename "$g")
  if [ ! -f "$scratch/tools/$g" ]; then
    echo "check_generated: no generator tools/$g" >&2
    exit 2
  fi
  if ! (cd "$scratch" && python3 "tools/$g" >"$scratch/$g.log" 2>&1); then
    echo "check_generated: tools/$g failed:" >&2
    cat "$scratch/$g.log" >&2
    exit 2
  fi
done

# New, changed and removed files under resources/.
changes=$(diff -rq "$root/resources" "$scratch/resources" | sed "s|$scratch|<generated>|g")
if [ -n "$changes" ]; then
  echo "check_generated: generated resources differ from the ones in the tree:" >&2
  echo "$changes" >&2
  diff -ru "$root/resources" "$scratch/resources" 2>/dev/null | grep -v '^Binary files' \
    | sed "s|$scratch|<generated>|g" | head -n 200 >&2
  status=1
else
  echo "check_generated: ${#gens[@]} generator(s) match the resources in the tree"
fi
exit $status
