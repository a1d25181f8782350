#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again; silent when everything is
# already there.
#   scripts/setup.sh          everything: the demo, the tests, the benchmarks, the fuzzing
#   scripts/setup.sh --demo   only what building and running BRIXDEMO needs
set -euo pipefail

demo_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libchafa-dev libglib2.0-dev libpng-dev zlib1g-dev libx11-dev
  hershey-fonts-data unifont console-data
)
test_packages=(
  clang libclang-rt-dev clang-format libcairo2-dev libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-apps x11-utils
)

packages=("${demo_packages[@]}")
case "${1:-}" in
  --demo) ;;
  "") packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--demo]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
