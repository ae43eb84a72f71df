#!/usr/bin/env bash
# The popup menu shows a picture beside its commands, stays the same size across openings (the
# view items are replaced, never added), and typing an item's underlined letter runs it. The
# keyboard (Shift+F10, the menu key) opens it at the globe's centre. The
# notification icon's right button opens the same menu with its pictures; while the settings sheet
# is open it brings the sheet forward instead, and its left button opens the sheet.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

readonly WM_LBUTTONUP=514 WM_RBUTTONDOWN=516

zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))

# A click at a point other than the last one: the pointer must move for xdotool's --sync to return.
open_menu() {
  zs_click $((cx + ${1:-0})) "$cy" 3
  zs_wait_state "class:#32768" 30 visible=1
}
close_menu() {
  xdotool key Escape
  zs_wait_state "class:#32768" 30 exists=0
}

# The menu's size (it opens at the cursor).
menu_size() {
  local l t r b
  IFS=, read -r l t r b <<<"$(zs_state_value "class:#32768" rect)"
  echo "$((r - l))x$((b - t))"
}

# Whether the open menu's picture column shows every COLOUR (#RRGGBB) on the screen: the menu
# paints itself in its own time after it shows.
menu_pictures_show() {
  local shot="$ZS_LOG_DIR/menu.png" l t b colours colour
  IFS=, read -r l t _ b <<<"$(zs_state_value "class:#32768" rect)"
  zs_screenshot "$shot"
  colours="$(convert "$shot" -crop "24x$((b - t))+$l+$t" +repage -unique-colors txt:- 2>/dev/null)"
  for colour; do
    grep -qi "$colour" <<<"$colours" || return 1
  done
}

open_menu
size="$(menu_size)"
# The picture column: the clock's red hand (Update Now) and the sea blue of the globe pictures.
zs_wait_until 30 "red and sea-blue picture pixels in the menu's picture column" menu_pictures_show '#FF0000' '#3C78F0'
close_menu

for opening in 1 2 3 4 5; do
  open_menu $((opening % 2 * 4 + 2))
  [[ "$(menu_size)" == "$size" ]] || zs_fail "opening $opening: the menu is $(menu_size), was $size"
  close_menu
done

# Shift+F10 and the menu key open it at the middle of the globe (a few pixels absorb the rounding
# of the disc inside the window).
menu_at_centre() {
  local l t
  IFS=, read -r l t _ _ <<<"$(zs_state_value "class:#32768" rect)"
  ((l >= cx - 3 && l <= cx + 3 && t >= cy - 3 && t <= cy + 3)) ||
    zs_fail "$1 opened the menu at $l,$t, not at the globe's centre $cx,$cy"
}
for key in shift+F10 Menu; do
  zs_key "$ZS_CAPTION" "$key"
  zs_wait_state "class:#32768" 30 visible=1
  menu_at_centre "$key"
  close_menu
done

# The notification icon's menu: what the icon's right button sends.
zs_post "$ZS_CAPTION" "$kNotifyIconMessage" 0 "$WM_RBUTTONDOWN"
zs_wait_state "class:#32768" 30 visible=1
[[ "$(menu_size)" == "$size" ]] || zs_fail "the notification icon's menu is $(menu_size), the popup menu $size"
zs_wait_until 30 "picture pixels in the notification icon's menu" menu_pictures_show '#FF0000'
close_menu

zs_post "$ZS_CAPTION" "$kNotifyIconMessage" 0 "$WM_LBUTTONUP"
zs_probe wait "$ZS_SHEET" 30 >/dev/null || zs_fail "the notification icon's left button opened no sheet"
zs_post "$ZS_CAPTION" "$kNotifyIconMessage" 0 "$WM_RBUTTONDOWN"
zs_wait_state "$ZS_SHEET" 30 foreground=1
zs_wait_state "class:#32768" 30 exists=0
zs_close_sheet "$IDCANCEL"

# E&xit by its letter.
open_menu 1
xdotool key x
zs_wait_exit "$ZS_APP_PID" 30
