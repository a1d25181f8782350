# What the window test scripts share, sourced by them (bash): the tools they need, a scratch
# folder removed at exit with the probe and the server, polling, and a private virtual X server
# whose display is exported.
#   . virtual_x.sh [MORE_TOOLS...]    (exit 77: skipped, a tool is missing)
# The scripts start their probe writing to "$work/out" and "$work/err" and keep its process id
# in probe_pid, so a failure shows what it said and the probe ends with the script.
for tool in Xvfb xdotool "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- probe output"; cat "$work/out" 2>/dev/null
  echo "--- probe errors"; cat "$work/err" 2>/dev/null
  exit 1
}
# Polls a condition every 0.1 s for at most $1 tenths of a second.
wait_for() {
  local tries=$1
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 9 -nolisten tcp -screen 0 1280x1024x24 9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
# Under the sanitizers: what the X11, SDL and GL libraries keep is theirs, not a leak of ours.
# The options end at a space, so the suppressions are read from a copy in the scratch folder,
# whatever the path of the checkout.
cp "$(dirname "${BASH_SOURCE[0]}")/lsan.supp" "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
