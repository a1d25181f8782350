#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  the same suite with ASan and UBSan, in build-sanitize/
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh"

dir="$BRIX_ROOT/build"
# The tests and benchmarks on, also in a folder that the demo's run command configured without;
# each file compiled on its own (the run command's one unit a library would bring every object's
# references into the test programs that link only part of a library).
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIX_TESTS=ON -DBRIX_BENCH=ON -DCMAKE_UNITY_BUILD=OFF)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$BRIX_ROOT/build-sanitize"
  opts=(-DCMAKE_BUILD_TYPE=Debug -DBRIX_SANITIZE=ON -DBRIX_BENCH=OFF)
fi
brix_build "$dir" "${opts[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
