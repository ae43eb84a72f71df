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

# Squares of the screen before and after the start are compared as shares, not pixel by pixel:
# markers and labels may cross any of them (where depends on the moment and on the fonts, labels
# reach into the margins beyond the disc, and a marker's body is as black as this desktop).
after="$ZS_LOG_DIR/after.png"
# The colours of the SIZE x SIZE square at LEFT,TOP of an image, one #RRGGBB a line.
square_pixels() {
  convert "$1[${4}x${4}+${2}+${3}]" -alpha off -depth 8 txt:- | awk 'NR > 1 { print $3 }'
}
# How many pixels of the square are the desktop, the colour key, and neither, after the start.
square_counts() {
  paste <(square_pixels "$before" "$@") <(square_pixels "$after" "$@") |
    awk '$2 == "#FF00FF" { key++; next } $2 == $1 { desktop++; next } { drawn++ }
      END { print desktop + 0, key + 0, drawn + 0 }'
}

# The disc itself is drawn: nearly all of a square about its centre is neither desktop nor key.
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
readonly CENTRE_SQUARE=41
disc_drawn() {
  zs_screenshot "$after"
  local desktop key drawn
  read -r desktop key drawn <<<"$(square_counts $((cx - CENTRE_SQUARE / 2)) $((cy - CENTRE_SQUARE / 2)) "$CENTRE_SQUARE")"
  ((drawn * 4 >= CENTRE_SQUARE * CENTRE_SQUARE * 3))
}
zs_wait_until 30 "the globe drawn about the centre of the window" disc_drawn

# Outside the disc the desktop shows through: in the window's corners the key never shows and most
# pixels are the desktop's. The bottom corners are used: Wine's stand-in notification area may sit
# at the top-left.
readonly CORNER_SQUARE=12
for corner in "$left $((bottom - CORNER_SQUARE))" "$((right - CORNER_SQUARE)) $((bottom - CORNER_SQUARE))"; do
  read -r x y <<<"$corner"
  read -r desktop key drawn <<<"$(square_counts "$x" "$y" "$CORNER_SQUARE")"
  ((key == 0)) || zs_fail "the colour key shows in the corner at $x,$y ($key pixels)"
  ((desktop * 2 >= CORNER_SQUARE * CORNER_SQUARE)) ||
    zs_fail "the corner at $x,$y shows the desktop in only $desktop of $((CORNER_SQUARE * CORNER_SQUARE)) pixels"
done

zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
zs_expect_ini_file "$ZS_GUI_EXPECTED/default.ini"
