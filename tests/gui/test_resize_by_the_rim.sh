#!/usr/bin/env bash
# Dragging the globe's rim resizes it: outward by 100 pixels the disc grows by about 100 and the
# matching magnification is kept; inward past the smallest size it stops at 120 pixels; the window
# keeps the corner the rule fixes. A release without movement, and Esc during the drag, change
# nothing.
source "$(dirname "$0")/lib.sh"

zs_start_app
read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
side=$((screen_width < screen_height ? screen_width : screen_height))

rect() { zs_state_value "$ZS_CAPTION" rect; }
# The disc's diameter from the magnification: the screen's smaller side times the percentage.
disc_for() { awk -v side="$side" -v m="$1" 'BEGIN { printf "%d\n", side * m / 100 }'; }
# The point just inside the right rim, on the disc's horizontal middle, for a disc of diameter $1.
right_rim() {
  local left top right bottom
  IFS=, read -r left top right bottom <<<"$(rect)"
  local margin_x=$(((right - left - $1) / 2)) margin_y=$(((bottom - top - $1) / 2))
  echo "$((left + margin_x + $1 - 3)) $((top + margin_y + $1 / 2))"
}
rect_is() { [[ "$(rect)" == "$1" ]]; }
height_is() {
  local top bottom
  IFS=, read -r _ top _ bottom <<<"$(rect)"
  ((bottom - top == $1))
}
# Presses at X Y on the right rim. The window is activated first by a plain click inside the disc
# (a click that does not move changes nothing), the way a user's first click does, and only then
# pressed: activation while the button is down (a press on an inactive window, or asking for the
# focus from outside) takes the mouse capture away and ends the drag. The pointer first goes one
# pixel aside: xdotool's --sync waits for a movement.
press_at() {
  xdotool mousemove --sync $(($1 - 40)) "$2" click 1
  zs_wait_state "$ZS_CAPTION" 30 foreground=1
  xdotool mousemove --sync $(($1 - 1)) "$2"
  xdotool mousemove --sync "$1" "$2" mousedown 1
}
drag() {  # drag X Y DX: press at X Y, move by DX in steps, release
  press_at "$1" "$2"
  local step
  for step in 1 2 3 4; do
    xdotool mousemove --sync $(($1 + $3 * step / 4)) "$2"
  done
  xdotool mouseup 1
}

disc=$(disc_for 33)
before="$(rect)"
IFS=, read -r left top right bottom <<<"$before"

# A press and release on the rim without moving leaves the window as it was.
read -r x y <<<"$(right_rim "$disc")"
press_at "$x" "$y"
xdotool mouseup 1
zs_wait_state "$ZS_CAPTION" 30 visible=1
rect_is "$before" || zs_fail "a click on the rim changed the window: $(rect), was $before"

# Esc while dragging drops the band: nothing changes and the program goes on.
press_at "$x" "$y"
xdotool mousemove --sync $((x + 60)) "$y"
# The window is already active (press_at): asking for the focus again would end the drag first.
xdotool key Escape
xdotool mouseup 1
zs_is_running "$ZS_APP_PID" || zs_fail "Esc during a resize ended the program"
rect_is "$before" || zs_fail "Esc during a resize changed the window: $(rect), was $before"

# Outward by 100: the disc grows by 100, the left edge stays, the top rises by half of it.
drag "$x" "$y" 100
grown=$(disc_for "$(awk -v d="$disc" 'BEGIN { printf "%.6f", 33 * (d + 100) / d }')")
zs_wait_until 30 "the window $((bottom - top + grown - disc)) high" height_is $((bottom - top + grown - disc))
IFS=, read -r new_left new_top _ _ <<<"$(rect)"
((new_left == left)) || zs_fail "the left edge moved from $left to $new_left"
((new_top == top - 50)) || zs_fail "the top moved from $top to $new_top, not to $((top - 50))"
((grown >= disc + 99 && grown <= disc + 100)) || zs_fail "the disc grew from $disc to $grown"

# Inward far past the smallest size: a disc of 120 pixels, centred where the old one was.
IFS=, read -r left top right bottom <<<"$(rect)"
read -r x y <<<"$(right_rim "$grown")"
drag "$x" "$y" $((-grown))
zs_wait_until 30 "the window $((bottom - top + 120 - grown)) high for a disc of 120" \
  height_is $((bottom - top + 120 - grown))
IFS=, read -r new_left new_top _ _ <<<"$(rect)"
((new_left == left)) || zs_fail "the left edge moved from $left to $new_left"
((new_top == top + (grown - 120) / 2)) || zs_fail "the top moved to $new_top, not $((top + (grown - 120) / 2))"

zs_close_app
expected=$(awk -v d="$disc" -v g="$grown" 'BEGIN { printf "%.6f\n", 33 * (d + 100) / d * 120 / g }')
actual="$(zs_ini_value Orientation Magnification)"
awk -v a="$actual" -v e="$expected" 'BEGIN { exit (a - e < 0.001 && e - a < 0.001) ? 0 : 1 }' ||
  zs_fail "Magnification $actual, expected $expected"
