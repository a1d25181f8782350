#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target, default 30]
# A target that finds a crash fails the script, with its whole output and the crashing input
# kept under build-fuzz/crashes/<target>/.
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh"
seconds=${1:-30}
dir="$BRIX_ROOT/build-fuzz"
CC=clang CXX=clang++ brix_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIX_FUZZ=ON -DBRIX_BENCH=OFF

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Read as lines, so that a checkout whose path holds spaces works too.
mapfile -t targets < <(find "$dir/tests/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets were built in $dir/tests/fuzz"; exit 1; }
failed=0
for f in "${targets[@]}"; do
  name=$(basename "$f")
  corpus="$work/$name"
  crashes="$dir/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  seeds="$BRIX_ROOT/tests/fuzz/seeds/$name"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $name (${seconds}s)"
  if (cd "$dir/run" && "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" >"$work/$name.log" 2>&1); then
    grep -E '^(Done|stat::number_of_executed_units)' "$work/$name.log" || tail -n 2 "$work/$name.log"
  else
    cat "$work/$name.log"
    echo "$name FAILED; inputs in $crashes"
    failed=1
  fi
done
exit $failed
