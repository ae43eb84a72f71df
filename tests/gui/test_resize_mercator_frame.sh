#!/usr/bin/env bash
# The Mercator window dragged by its right border: our own band follows (the window itself stays
# put until the release, so the system's sizing is not running), then the window grows with the
# map's aspect kept and the map is drawn at the new scale. The menu bar's popup shows the pictures.
source "$(dirname "$0")/lib.sh"

zs_start_mercator
rect() { zs_state_value "$ZS_CAPTION" rect; }
client_size() {
  local l t r b
  IFS=, read -r l t r b <<<"$(zs_state_value "$ZS_CAPTION" client)"
  echo "$((r - l)) $((b - t))"
}
before="$(rect)"
IFS=, read -r left top right bottom <<<"$before"
read -r map_width map_height <<<"$(client_size)"

x=$((right - 2)) y=$(((top + bottom) / 2))
xdotool mousemove --sync "$x" "$y" mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --sync $((x + 25 * step)) "$y"
done
[[ "$(rect)" == "$before" ]] || zs_fail "the window changed during the drag: $(rect), was $before"
xdotool mouseup 1

grown() {
  local w
  read -r w _ <<<"$(client_size)"
  ((w >= map_width + 96 && w <= map_width + 100))
}
zs_wait_until 30 "the map about 98 pixels wider than $map_width" grown
read -r new_width new_height <<<"$(client_size)"
IFS=, read -r new_left new_top _ _ <<<"$(rect)"
((new_left == left && new_top == top)) || zs_fail "the window moved from $left,$top to $new_left,$new_top"
# One world width is 10/7 of the map's height, before and after.
awk -v w="$new_width" -v h="$new_height" 'BEGIN { r = w / h; exit (r > 1.41 && r < 1.45) ? 0 : 1 }' ||
  zs_fail "the map is $new_width x $new_height, not 10/7 wide"
((new_height > map_height + 60)) || zs_fail "the map grew to $new_height high only, from $map_height"

# The menu bar sits just above the client area.
IFS=, read -r client_left client_top _ _ <<<"$(zs_state_value "$ZS_CAPTION" client)"
zs_click $((client_left + 20)) $((client_top - 8))
zs_wait_state "class:#32768" 30 visible=1
# The popup paints itself in its own time after it shows.
popup_pictures_show() {
  local shot="$ZS_LOG_DIR/menu.png" l t b
  IFS=, read -r l t _ b <<<"$(zs_state_value "class:#32768" rect)"
  zs_screenshot "$shot"
  convert "$shot" -crop "24x$((b - t))+$l+$t" +repage -unique-colors txt:- 2>/dev/null | grep -qi '#FF0000'
}
zs_wait_until 30 "red picture pixels in the menu bar's popup" popup_pictures_show
xdotool key Escape
zs_wait_state "class:#32768" 30 exists=0

zs_close_app
magnification="$(zs_ini_value Orientation Magnification)"
awk -v m="$magnification" -v w="$map_width" -v n="$new_width" \
  'BEGIN { e = 33 * n / w; exit (m - e < 0.5 && e - m < 0.5) ? 0 : 1 }' ||
  zs_fail "Magnification $magnification does not follow the map from $map_width to $new_width pixels"
