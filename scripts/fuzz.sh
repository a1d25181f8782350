#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh"
seconds=${1:-30}
dir="$BRIX_ROOT/build-fuzz"
CC=clang CXX=clang++ brix_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIX_FUZZ=ON -DBRIX_BENCH=OFF
found=0
for f in $( [ -d "$dir/tests/fuzz" ] && find "$dir/tests/fuzz" -type f -name "fuzz_*" -perm -u+x | sort); do
  found=1
  name=$(basename "$f")
  seeds="$BRIX_ROOT/tests/fuzz/seeds/$name"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "== $name (${seconds}s)"
  (cd "$dir/run" && "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>&1 | tail -n 3)
  rm -rf "$work"
done
[ $found -eq 1 ] || echo "no fuzz targets built"
