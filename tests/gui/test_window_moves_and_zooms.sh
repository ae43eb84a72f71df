#!/usr/bin/env bash
# Dragging the Earth moves the window, and its new place is saved; maximising shows the globe at
# the full screen height and restoring brings the old size back; Ctrl+wheel zooms about the centre.
source "$(dirname "$0")/lib.sh"

zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
# The window's top-left corner and height, from the probe.
window_at() { [[ "$(zs_state_value "$ZS_CAPTION" rect)" == "$1,$2,"* ]]; }
window_height() {
  local rect_top rect_bottom
  IFS=, read -r _ rect_top _ rect_bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  echo $((rect_bottom - rect_top))
}
taller_than() { (($(window_height) > $1)); }
height_is() { (($(window_height) == $1)); }

# Each step waits until the window has followed the cursor, so that no move is left queued.
xdotool mousemove --sync "$cx" "$cy" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((cx + step * 20)) $((cy + step * 10))
  zs_wait_until 30 "the window following the drag to $((left + step * 20)),$((top + step * 10))" \
    window_at $((left + step * 20)) $((top + step * 10))
done
xdotool mouseup 1
IFS=, read -r moved_left moved_top _ _ <<<"$(zs_state_value "$ZS_CAPTION" rect)"
[[ $moved_left == $((left + 100)) && $moved_top == $((top + 50)) ]] ||
  zs_fail "the window moved to $moved_left,$moved_top, not $((left + 100)),$((top + 50))"

height=$((bottom - top))
zs_post "$ZS_CAPTION" 0x0112 0xF030 0   # WM_SYSCOMMAND SC_MAXIMIZE
zs_wait_until 30 "the maximised globe at the full screen height (more than twice $height)" \
  taller_than $((height * 2))
zs_post "$ZS_CAPTION" 0x0112 0xF120 0   # WM_SYSCOMMAND SC_RESTORE
zs_wait_until 30 "the restored globe at its old height $height" height_is "$height"

# WM_MOUSEWHEEL with MK_CONTROL, a notch forward then one back: the globe grows about its centre
# (within a pixel of rounding) and comes back to where it was.
centre_at() {
  local l t r b
  IFS=, read -r l t r b <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  local dx=$(((l + r) / 2 - $1)) dy=$(((t + b) / 2 - $2))
  ((dx * dx <= 1 && dy * dy <= 1))
}
IFS=, read -r l t r b <<<"$(zs_state_value "$ZS_CAPTION" rect)"
mx=$(((l + r) / 2)) my=$(((t + b) / 2))
zs_post "$ZS_CAPTION" 0x020A 0x00780008 $(((my << 16) | mx))
zs_wait_until 30 "the globe grown by Ctrl+wheel" taller_than "$height"
centre_at "$mx" "$my" || zs_fail "Ctrl+wheel moved the centre from $mx,$my: $(zs_state_value "$ZS_CAPTION" rect)"
zs_post "$ZS_CAPTION" 0x020A 0xFF880008 $(((my << 16) | mx))
zs_wait_until 30 "the globe back at its height $height" height_is "$height"
[[ "$(zs_state_value "$ZS_CAPTION" rect)" == "$l,$t,$r,$b" ]] ||
  zs_fail "zoomed in and out, the window is at $(zs_state_value "$ZS_CAPTION" rect), not $l,$t,$r,$b"

zs_close_app
zs_expect_ini Orientation Magnification 33.000000
zs_expect_ini Orientation XOffset "$moved_left"
