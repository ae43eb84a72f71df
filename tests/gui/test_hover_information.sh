#!/usr/bin/env bash
# Resting the mouse on a marker brings up the information window 9 px right of and 18 px below the
# cursor; moving onto empty map takes it away. London is shown by default; with the view fixed on
# 0 N 0 E it lies straight above the centre of the globe.
source "$(dirname "$0")/lib.sh"

zs_prepare_program
zs_put_ini <<'INI'
[View]
Latitude=0
Longitude=0
[Orientation]
ViewFrom=0
INI
zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
radius=$(((bottom - top) / 2))
xdotool mousemove --sync $((right - 2)) $((bottom - 2))
sleep 0.5
zs_screenshot "$ZS_LOG_DIR/before.png"

# The box's inside, just past its border, left of where its text starts.
box_pixel() { zs_image_pixel "$1" $(($2 + 11)) $(($3 + 21)); }
# Shown: the box's inside is one colour where the picture was not.
box_shown() {
  local image="$1" x="$2" y="$3" inside
  inside="$(box_pixel "$image" "$x" "$y")"
  [[ $inside == "$(zs_image_pixel "$image" $((x + 11)) $((y + 22)))" &&
    $inside != "$(box_pixel "$ZS_LOG_DIR/before.png" "$x" "$y")" ]]
}

shown=""
# London: 51.5 N, 0.12 W. A row or two either side absorbs the rounding of the globe's size.
for dy in 0 1 -1 2 -2 3; do
  x=$cx y=$((cy - radius * 7826 / 10000 + dy))
  xdotool mousemove --sync "$x" "$y"
  sleep 1.2
  zs_screenshot "$ZS_LOG_DIR/hover.png"
  if box_shown "$ZS_LOG_DIR/hover.png" "$x" "$y"; then
    shown="$x,$y"
    break
  fi
done
[[ -n $shown ]] || zs_fail "no information window came up over London"

# Onto empty map just beside the centre: gone at once.
xdotool mousemove --sync "$cx" "$cy"
sleep 0.8
zs_screenshot "$ZS_LOG_DIR/away.png"
IFS=, read -r x y <<<"$shown"
! box_shown "$ZS_LOG_DIR/away.png" "$x" "$y" || zs_fail "the information window stayed up over empty map"
zs_close_app
