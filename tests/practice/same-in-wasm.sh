#!/usr/bin/env bash
# The series of every level, for a few seeds, from the native practice_links ($1) and from the
# browser build's ($2, run by node): the same links, line for line.
set -euo pipefail
native="$1"
wasm="$2"
node="${NODE:-node}"
compared=0
for kind in subnet slider; do
  for level in c-small c-medium c-large bc-small bc-medium bc-large abc-small abc-medium abc-large; do
    for seed in 0 1 2027 18446744073709551615; do
      if ! diff <("$native" "$kind" "$seed" "$level" 200) <("$node" "$wasm" "$kind" "$seed" "$level" 200) >/dev/null; then
        echo "the series differ: $kind $seed $level" >&2
        exit 1
      fi
      compared=$((compared + 1))
    done
  done
done
# Not a vacuous match: each side printed something.
[ "$("$native" subnet 1 c-small 1 | wc -l)" = 1 ]
echo "$compared series alike"
