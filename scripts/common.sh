# Shared by the scripts: configure and build one build folder.
# usage: brix_build DIR [cmake options...]
brix_build() {
  local dir=$1
  shift
  cmake -S "$BRIX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

# Builds the given targets of a configured folder with one progress line instead of the log,
# which goes to DIR/build.log and is shown in part if the build fails.
# usage: brix_build_quietly DIR NAME TARGET...
brix_build_quietly() {
  local dir=$1 name=$2
  shift 2
  local log="$dir/build.log" line shown=
  cmake --build "$dir" --target "$@" >"$log" 2>&1 </dev/null &
  local build=$!
  # Ninja numbers its steps "[done/total]"; the last one seen is the progress.
  while kill -0 "$build" 2>/dev/null; do
    line=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
    if [ -n "$line" ] && [ "$line" != "$shown" ]; then
      printf '\rbuilding %s %s' "$name" "$line"
      shown=$line
    fi
    sleep 0.5
  done
  if ! wait "$build"; then
    printf '\n'
    tail -n 40 "$log"
    echo "building $name failed; the whole log is in $log"
    return 1
  fi
  printf '\rbuilding %s: done%20s\n' "$name" ""
}
