#!/usr/bin/env bash
# Builds optimised and runs every benchmark; extra arguments go to each benchmark binary.
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh"
dir="$BRIX_ROOT/build-bench"
brix_build "$dir" -DCMAKE_BUILD_TYPE=Release
for b in "$dir"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  (cd "$dir/run" && "$b" "$@")
done
