#!/usr/bin/env bash
# Installs what the demo needs, builds BRIXDEMO and the files it loads (nothing else), and
# starts it in its run directory. A build folder configured before (by scripts/test.sh, say)
# keeps its settings; a new one is configured without the tests and benchmarks, optimised
# without debugging information and with each library compiled as one unit, which builds
# quickest (the headers are read once a library, not once a file: about half the time).
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh" --demo
dir="$BRIX_ROOT/build"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  echo "configuring the build in $dir"
  cmake -S "$BRIX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIX_TESTS=OFF \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
fi
brix_build_quietly "$dir" BRIXDEMO BRIXDEMO brix_stroked_fonts brix_driver_file
cd "$dir/run"
exec ./BRIXDEMO
