#!/usr/bin/env bash
# The window under a virtual X server: the picture in the window must equal, pixel for pixel
# after the palette, the frame the headless display holds; keys typed into the window must
# arrive as PC key codes, apart from the window's own keys; the title must be UTF-8; closing the
# window, killing its connection or killing the X server must end the program with status 1
# within 2 s and one line on standard error.
#   window_test.sh PROBE CLOSER      (exit 77: skipped, the tools are missing)
set -u
probe=$1
closer=$2
. "$(dirname "$0")/virtual_x.sh" import xprop
export SDL_RENDER_DRIVER=software  # the same pixels on every machine, GPU or none

# Starts the probe in $work/shots (where its screenshots go) and finds its window.
start_probe() {
  : >"$work/out"
  : >"$work/err"
  (cd "$work/shots" && exec "$probe" run "$work") <"$work/in" >"$work/out" 2>"$work/err" &
  probe_pid=$!
  wait_for 100 grep -q '^ready' "$work/out" || fail "the probe did not start"
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$probe_pid" --name 'window_probe' | head -n1)
  [ -n "$window" ] || fail "no window"
}
# Waits at most 2 s for the probe to end; it must end with status 1 and no core.
expect_ended_with_1() {
  for ((i = 0; i < 20; i++)); do
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$probe_pid" 2>/dev/null && fail "$1 did not end the program within 2 s"
  wait "$probe_pid"
  local status=$?
  probe_pid=
  [ "$status" -eq 1 ] || fail "$1 ended the program with status $status, not 1"
}
mkdir "$work/shots"
# The probe's standard input: a line written here ends its getchar.
mkfifo "$work/in"
exec 7<>"$work/in"
start_probe

# Grabs the window and compares it with frame file $1, retrying while the frame is on its way.
check_picture() {
  for ((i = 0; i < 30; i++)); do
    import -window "$window" -depth 8 "$work/grab.ppm" 2>/dev/null &&
      "$probe" compare "$work/grab.ppm" "$work/$1" 2>"$work/compare.log" && return 0
    sleep 0.1
  done
  cat "$work/compare.log"
  return 1
}
send() {
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers "$@"
}

name=$(xdotool getwindowname "$window")
case "$name" in *"160 x 100 x 256"*) ;; *) fail "title '$name' names no mode" ;; esac
xprop -id "$window" _NET_WM_NAME | grep -q '= "window_probe — 160 x 100 x 256"' ||
  fail "no UTF-8 title: $(xprop -id "$window" _NET_WM_NAME WM_NAME)"
eval "$(xdotool getwindowgeometry --shell "$window")"
# 160 x 100 with pixels 5 wide for 6 high is a 4:3 screen.
[ $((WIDTH * 3)) -eq $((HEIGHT * 4)) ] || fail "window ${WIDTH}x${HEIGHT} is not 4:3"
check_picture frame1.ppm || fail "the window does not show the frame"

send p
wait_for 50 grep -q '^frame 2' "$work/out" || fail "key p did not arrive"
check_picture frame2.ppm || fail "a palette change did not recolour the window"

send Right F12 a Return Escape
wait_for 50 grep -q '^key 27' "$work/out" || fail "keys did not arrive"
keys=$(grep '^key' "$work/out" | tr '\n' ' ')
[ "$keys" = "key 0 key 77 key 0 key 134 key 97 key 13 key 27 " ] || fail "keys arrived as '$keys'"

# The window's own keys: a screenshot, whole multiples on and off; none reaches the program.
send Print alt+i alt+i
wait_for 30 sh -c "ls '$work/shots' | grep -q '^window_probe-[0-9]\{8\}-[0-9]\{6\}\.png$'" ||
  fail "Print Screen wrote no screenshot: $(ls "$work/shots")"
file "$work/shots"/*.png | grep -q '160 x 100, 8-bit colormap' ||
  fail "the screenshot is no indexed picture of the frame: $(file "$work/shots"/*.png)"
send x
wait_for 50 grep -q '^key 120' "$work/out" || fail "key x did not arrive"
keys=$(grep '^key' "$work/out" | tr '\n' ' ')
[ "$keys" = "key 0 key 77 key 0 key 134 key 97 key 13 key 27 key 120 " ] ||
  fail "the window's own keys reached the program: '$keys'"

send t
wait_for 50 grep -q '^frame 3' "$work/out" || fail "key t did not arrive"
check_picture frame3.ppm || fail "the window does not show the text screen"

send m
wait_for 50 grep -q '^frame 4' "$work/out" || fail "key m did not arrive"
wait_for 30 sh -c "xdotool getwindowname $window | grep -q '200 x 150 x 256'" ||
  fail "the title does not follow the mode"
check_picture frame4.ppm || fail "the window does not show the new mode"

# Drawn, then blocked in getchar, away from the console: the window shows it all the same.
send g
wait_for 50 grep -q '^frame 5' "$work/out" || fail "key g did not arrive"
check_picture frame5.ppm || fail "the window does not show what was drawn before getchar"
echo >&7
wait_for 50 grep -q '^line read' "$work/out" || fail "getchar did not get its line"

# A size the user gives stays when the mode changes.
xdotool windowsize "$window" 500 400
wait_for 30 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 500x400'" ||
  fail "the window could not be sized"
send z
wait_for 50 grep -q '^frame 6' "$work/out" || fail "key z did not arrive"
sleep 0.3
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 500x400' ||
  fail "the mode change lost the user's size: $(xdotool getwindowgeometry "$window")"

"$closer" "$window" || fail "could not ask the window to close"
expect_ended_with_1 "closing the window"

# Closing the window while the program waits in getchar ends it too.
start_probe
send g
wait_for 50 grep -q '^frame 2' "$work/out" || fail "key g did not arrive"
"$closer" "$window" || fail "could not ask the window to close"
expect_ended_with_1 "closing the window during getchar"

# The server drops the program's connection, as xdotool windowkill has it do.
start_probe
xdotool windowkill "$window"
expect_ended_with_1 "killing the window's connection"
grep -q 'connection to the display server was lost' "$work/err" || fail "no word of the lost server"

# The X server itself goes away.
start_probe
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
expect_ended_with_1 "killing the X server"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line on standard error: $(cat "$work/err")"
echo "window test passed"
