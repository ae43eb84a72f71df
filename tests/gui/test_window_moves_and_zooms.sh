#!/usr/bin/env bash
# Dragging the Earth moves the window, and its new place is saved; maximising shows the globe at
# the full screen height and restoring brings the old size back.
source "$(dirname "$0")/lib.sh"

zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
xdotool mousemove --sync "$cx" "$cy" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((cx + step * 20)) $((cy + step * 10))
  sleep 0.2
done
xdotool mouseup 1
sleep 1
IFS=, read -r moved_left moved_top _ _ <<<"$(zs_state_value "$ZS_CAPTION" rect)"
[[ $moved_left == $((left + 100)) && $moved_top == $((top + 50)) ]] ||
  zs_fail "the window moved to $moved_left,$moved_top, not $((left + 100)),$((top + 50))"

height=$((bottom - top))
zs_post "$ZS_CAPTION" 0x0112 0xF030 0   # WM_SYSCOMMAND SC_MAXIMIZE
sleep 2
IFS=, read -r _ max_top _ max_bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
((max_bottom - max_top > height * 2)) || zs_fail "maximised height $((max_bottom - max_top)) is not the full globe"
zs_post "$ZS_CAPTION" 0x0112 0xF120 0   # WM_SYSCOMMAND SC_RESTORE
sleep 2
IFS=, read -r _ restored_top _ restored_bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
((restored_bottom - restored_top == height)) ||
  zs_fail "restored height $((restored_bottom - restored_top)), not $height"

zs_close_app
zs_expect_ini Orientation Magnification 33.000000
zs_expect_ini Orientation XOffset "$moved_left"
