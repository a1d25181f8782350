#!/usr/bin/env bash
# Installs what is missing, builds, and starts BRIXDEMO in its run directory.
set -euo pipefail
BRIX_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$BRIX_ROOT/scripts/common.sh"
"$BRIX_ROOT/scripts/setup.sh"
brix_build "$BRIX_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$BRIX_ROOT/build/run"
exec ./BRIXDEMO
