#!/usr/bin/env bash
# First start in an empty program folder: a round, colour-keyed window at the top-left corner, shown
# only once shaped, and on close a settings file with every default in the written order.
source "$(dirname "$0")/lib.sh"

zs_prepare_program
before="$ZS_LOG_DIR/before.png"
zs_screenshot "$before"
zs_start_app

# As first seen, the window was already layered and at its saved place.
grep -qx 'shown_layered=1' <<<"$ZS_SHOWN" || zs_fail "the window was shown before it was layered"
grep -qx 'shown_position=0,0' <<<"$ZS_SHOWN" || zs_fail "the window was shown away from 0,0: $ZS_SHOWN"

zs_expect_state "$ZS_CAPTION" visible=1 iconic=0 layered=1 layered_attributes=set \
  layered_key=0xFF00FF layered_colorkey=1
rect="$(zs_state_value "$ZS_CAPTION" rect)"
# No caption, frame or menu bar shows: the whole window is client area.
client="$(sed -n 's/^client=//p' "$ZS_PROBE_OUT" | tr -d '\r')"
[[ "$client" == "$rect" ]] || zs_fail "client area $client is not the whole window $rect"
IFS=, read -r left top right bottom <<<"$rect"
[[ $left == 0 && $top == 0 ]] || zs_fail "window rectangle $rect does not start at 0,0"
((right - left > 50 && bottom - top > 50)) || zs_fail "window rectangle $rect is too small for a globe"

# The disc itself is drawn: most of a square about its centre is neither the desktop nor the key.
# Markers and labels may cross that square (where depends on the moment and on the fonts, and a
# marker's body is as black as this desktop), so a share is counted instead of one pixel compared.
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
readonly SQUARE=41
after="$ZS_LOG_DIR/after.png"
pixels_of() { convert "$1[${SQUARE}x${SQUARE}+$((cx - SQUARE / 2))+$((cy - SQUARE / 2))]" -alpha off -depth 8 txt:- | awk 'NR > 1 { print $3 }'; }
disc_drawn() {
  zs_screenshot "$after"
  local drawn
  drawn="$(paste <(pixels_of "$before") <(pixels_of "$after") | awk '$2 != $1 && $2 != "#FF00FF" { n++ } END { print n + 0 }')"
  ((drawn * 4 >= SQUARE * SQUARE * 3))
}
zs_wait_until 10 "the globe drawn about the centre of the window" disc_drawn

# Outside the disc the desktop shows through. The bottom corners are used: Wine's stand-in
# notification area may sit at the top-left.
for corner in "$left $((bottom - 1))" "$((right - 1)) $((bottom - 1))"; do
  read -r x y <<<"$corner"
  pixel="$(zs_image_pixel "$after" "$x" "$y")"
  [[ "$pixel" != FF00FF ]] || zs_fail "the colour key shows at the corner $x,$y"
  [[ "$pixel" == "$(zs_image_pixel "$before" "$x" "$y")" ]] ||
    zs_fail "the corner $x,$y shows $pixel, not the desktop"
done

zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
zs_expect_ini_file "$ZS_GUI_EXPECTED/default.ini"
