#!/usr/bin/env bash
# Runs the display benchmarks with a window on a private virtual X server, so the window
# benchmarks run too. Arguments go to bench_display.
#   bench/display/run_under_xvfb.sh [BUILD_DIR] [benchmark options...]   (default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
[ $# -gt 0 ] && shift
work=$(mktemp -d)
Xvfb -displayfd 9 -nolisten tcp -screen 0 1280x1024x24 9>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
cd "$build/run"
DISPLAY=":$(head -n1 "$work/display")" "$build/bench/display/bench_display" "$@"
