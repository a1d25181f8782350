# Shared by the scripts: configure and build one build folder.
# usage: brix_build DIR [cmake options...]
brix_build() {
  local dir=$1
  shift
  cmake -S "$BRIX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}
