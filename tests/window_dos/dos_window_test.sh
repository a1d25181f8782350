#!/usr/bin/env bash
# dos.h in the window under a virtual X server: the mouse of interrupt 33h reports the frame
# pixel under the pointer and its buttons, and a keyboard handler set with setvect sees the make
# and break codes of the keys typed, E0 before the grey ones.
#   dos_window_test.sh PROBE      (exit 77: skipped, the tools are missing)
set -u
probe=$1
. "$(dirname "$0")/../window/virtual_x.sh"

(cd "$work" && exec "$probe") >"$work/out" 2>"$work/err" &
probe_pid=$!
wait_for 100 grep -q '^ready' "$work/out" || fail "the probe did not start"
grep -q '^mouse ffff 2' "$work/out" || fail "the window's mouse is not installed"
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$probe_pid" --name 'dos_window_probe' | head -n1)
[ -n "$window" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The 640 x 480 frame fills the 4:3 window: a frame pixel is WIDTH / 640 window pixels wide.
[ $((WIDTH * 3)) -eq $((HEIGHT * 4)) ] || fail "window ${WIDTH}x${HEIGHT} is not 4:3"
expect_x=160
expect_y=360
px=$((X + (expect_x * 2 + 1) * WIDTH / 1280))
py=$((Y + (expect_y * 2 + 1) * HEIGHT / 960))
xdotool mousemove --sync "$px" "$py"
wait_for 50 grep -q "^at $expect_x $expect_y buttons 0" "$work/out" ||
  fail "the pointer at frame pixel $expect_x,$expect_y was not reported so"
xdotool mousedown 1
wait_for 50 grep -q "^at $expect_x $expect_y buttons 1" "$work/out" || fail "the left button"
xdotool mouseup 1
xdotool mousedown 3
wait_for 50 grep -q "^at $expect_x $expect_y buttons 2" "$work/out" || fail "the right button"
xdotool mouseup 3

xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers a Left Escape
wait_for 50 grep -q '^scan 81' "$work/out" || fail "no break code of ESC"
scans=$(grep '^scan' "$work/out" | tr '\n' ' ')
[ "$scans" = "scan 1e scan 9e scan e0 scan 4b scan e0 scan cb scan 01 scan 81 " ] ||
  fail "the scan codes came as '$scans'"
wait_for 30 sh -c "! kill -0 $probe_pid 2>/dev/null" || fail "the probe did not end"
wait "$probe_pid"
status=$?
probe_pid=
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
echo "dos window test passed"
