#!/usr/bin/env bash
# Remakes docs/screenshot-mercator.png (the map in its framed window), docs/screenshot-menu.png
# (the globe with its popup menu open), the settings sheet's pages (docs/settings-*.png),
# docs/select-location.png and docs/about-box.png from the real Zonescape.exe under Wine, on a
# display of their own with a plain desktop gradient behind, each cropped to what it shows (plus a
# margin of desktop, except for the dialogs that open over their owners).
#   tools/pictures/window-pictures.sh [BUILD_DIR]   (default: build/win64, with Zonescape and zsprobe)
# ZS_WINE_REUSE_PREFIX=1 keeps the pictures' Wine prefix (BUILD_DIR/pictures-wineprefix) between runs.
# The helpers called without arguments take their defaults.
# shellcheck disable=SC2119
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build/win64}" && pwd)"

app="$build/src/app/Zonescape.exe"
probe="$build/tools/probe/zsprobe.exe"
for file in "$app" "$probe"; do
  [[ -f "$file" ]] || { echo "window-pictures: $file is missing (build Zonescape and zsprobe)" >&2; exit 1; }
done

# A display and a prefix of our own: the root window gets the desktop picture, and nothing else
# runs on it.
export ZS_WINEPREFIX="$build/pictures-wineprefix"
export ZS_XVFB_SCREEN=1024x768x24
unset DISPLAY
# shellcheck source-path=SCRIPTDIR/../..
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
zs_wine_begin_run || { zs_wine_end_run; exit 1; }

work="$(mktemp -d)"
export ZS_TEST_NAME=window-pictures ZS_APP_EXE="$app" ZS_PROBE_EXE="$probe" ZS_DATA_DIR="$root/data"
export ZS_GUI_FAILURES="$build/gui-failures" ZS_INSTALLER_EXE="" ZS_CLI_EXE="" ZS_GUI_EXPECTED=""
# shellcheck source=tests/gui/lib.sh
source "$root/tests/gui/lib.sh"
# After the program has stopped: the display, the server and the scratch folders go.
ZS_AT_EXIT+=("zs_wine_end_run" "rm -rf '$work'")

readonly MARGIN=16 DESKTOP_TOP='#5b7ea3' DESKTOP_BOTTOM='#2e4a68'

# The desktop: the gradient of the globe picture, as the X root window's background.
set_desktop() {
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  convert -size "${width}x${height}" "gradient:$DESKTOP_TOP-$DESKTOP_BOTTOM" -depth 8 "$work/desktop.png"
  # display sets the background and ends with status 1 even so: the top left pixel tells.
  display -window root "$work/desktop.png" || true
  zs_screenshot "$work/screen.png"
  [[ "$(zs_image_pixel "$work/screen.png" 0 0)" == "$(zs_image_pixel "$work/desktop.png" 0 0)" ]] ||
    zs_fail "the desktop picture did not become the root window's background"
}

# Wine draws the caption buttons as letters of its Marlett font, and its own fonts are not found
# where this build of Wine looks for them: without them the buttons show as "0 1 r". A font in the
# prefix's Fonts folder is found, as on Windows.
install_wine_fonts() {
  local dir
  for dir in /usr/share/wine/fonts /usr/local/share/wine/fonts /opt/wine*/share/wine/fonts; do
    if [[ -f "$dir/marlett.ttf" ]]; then
      cp "$dir"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
      return 0
    fi
  done
  zs_fail "no marlett.ttf of Wine's (Debian package fonts-wine)"
}

# Each picture starts the program in a fresh folder of its own.
fresh_program_dir() {
  ZS_PROGRAM_DIR="$(mktemp -d "$work/program.XXXXXX")"
  export ZS_PROGRAM_DIR
}

# crop_screen OUT LEFT TOP RIGHT BOTTOM [SCREEN [MARGIN]]: the rectangle plus the margin (default
# MARGIN) of a screenshot (default: one taken now), written small.
crop_screen() {
  local margin="${7:-$MARGIN}" screen="${6:-$work/screen.png}"
  local out="$1" l=$(($2 - margin)) t=$(($3 - margin)) r=$(($4 + margin)) b=$(($5 + margin))
  [[ -n ${6:-} ]] || zs_screenshot "$screen"
  convert "$screen" -crop "$((r - l))x$((b - t))+$l+$t" +repage -strip -depth 8 \
    -define png:compression-level=9 "$out"
  echo "wrote ${out#"$root"/}"
}

# The box "WxH+X+Y" (screen coordinates) in which two screenshots differ within the rectangle
# LEFT TOP RIGHT BOTTOM; empty when they do not differ there.
changed_box() {
  local before="$1" after="$2" l="$3" t="$4" r="$5" b="$6" box
  box="$(convert "$before" "$after" -crop "$((r - l))x$((b - t))+$l+$t" +repage \
    -compose difference -composite -threshold 0 -bordercolor black -border 1 -format '%@' info: 2>/dev/null)"
  # The black border makes "no difference" the colour trimmed away, also where everything differs;
  # no difference at all gives a box of no size.
  [[ $box =~ ^([1-9][0-9]*)x([1-9][0-9]*)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  printf '%sx%s+%s+%s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" $((BASH_REMATCH[3] - 1 + l)) $((BASH_REMATCH[4] - 1 + t))
}

# Whether the screen's rectangle LEFT TOP RIGHT BOTTOM shows the same as at the call before (a
# window still painting does not); the last screenshot is left in $work/steady.png.
screen_steady() {
  [[ -f "$work/steady.png" ]] && mv "$work/steady.png" "$work/steady-before.png"
  zs_screenshot "$work/steady.png"
  [[ -f "$work/steady-before.png" ]] && [[ -z "$(changed_box "$work/steady-before.png" "$work/steady.png" "$@")" ]]
}

# crop_window OUT WINDOW [MARGIN]: the window (a caption) whole, its frame and caption buttons
# included, plus the margin (default MARGIN), once it is the active window (its caption drawn as
# such: in a fresh prefix it may not be, left alone) and has painted itself.
crop_window() {
  local out="$1" window="$2" margin="${3:-$MARGIN}" l t r b
  zs_focus "$window"
  zs_wait_state "$window" 10 foreground=1
  IFS=, read -r l t r b <<<"$(zs_state_value "$window" rect)"
  rm -f "$work/steady.png" "$work/steady-before.png"
  zs_wait_until 30 "'$window' painting itself" screen_steady "$l" "$t" "$r" "$b"
  crop_screen "$out" "$l" "$t" "$r" "$b" "$work/steady.png" "$margin"
}

# The pointer where it shows nothing (the bottom left corner of the desktop, outside both
# pictures), and no information window left up by its way there.
pointer_away() {
  xdotool mousemove --sync 2 "$(($(xdotool getdisplaygeometry | cut -d' ' -f2) - 2))"
  if zs_probe state "$ZS_INFO_WINDOW" >/dev/null; then
    zs_wait_state "$ZS_INFO_WINDOW" 10 visible=0
  fi
}

set_desktop
install_wine_fonts

# --- the map ---------------------------------------------------------------------------------------
fresh_program_dir
printf '%s\n' "[View]" "Latitude=0" "Longitude=10" "[Orientation]" "Projection=0" "ViewFrom=0" \
  "Magnification=60" "XOffset=150" "YOffset=120" | zs_put_ini
zs_start_app
zs_focus "$ZS_CAPTION"
pointer_away
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
crop_screen "$root/docs/screenshot-mercator.png" "$left" "$top" "$right" "$bottom"
zs_close_app

# --- the menu --------------------------------------------------------------------------------------

# Whether the menu shows the item under the pointer highlighted: its rectangle differs from the
# menu as it first painted, in a band across the menu; sets HIGHLIGHT to that band's box.
item_highlighted() {
  zs_screenshot "$work/hover.png"
  HIGHLIGHT="$(changed_box "$work/menu.png" "$work/hover.png" "$menu_left" "$menu_top" "$menu_right" "$menu_bottom")"
  [[ -n $HIGHLIGHT ]]
}

# Whether an item below the first shows highlighted (the first may still be, for a moment).
highlight_below_first() {
  local highlight_top
  item_highlighted || return 1
  IFS='x+' read -r _ _ _ highlight_top <<<"$HIGHLIGHT"
  ((highlight_top > item_top + item_height))
}

# Whether the menu has painted: its rectangle no longer shows the desktop, and shows the same as
# a moment before (a menu half painted would later count as highlighted).
menu_painted() {
  [[ -f "$work/menu.png" ]] && mv "$work/menu.png" "$work/menu-before.png"
  zs_screenshot "$work/menu.png"
  [[ -f "$work/menu-before.png" ]] &&
    [[ -n "$(changed_box "$work/desktop.png" "$work/menu.png" "$menu_left" "$menu_top" "$menu_right" "$menu_bottom")" ]] &&
    [[ -z "$(changed_box "$work/menu-before.png" "$work/menu.png" "$menu_left" "$menu_top" "$menu_right" "$menu_bottom")" ]]
}

fresh_program_dir
# Seen from the sun, as at the first start; only the markers answer the pointer.
printf '%s\n' "[Orientation]" "Magnification=40" "XOffset=230" "YOffset=140" \
  "[General]" "TimeAnywhere=0" | zs_put_ini
zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2)) radius=$(((bottom - top) / 2))
zs_focus "$ZS_CAPTION"
zs_click $((cx + radius / 5)) $((cy - radius / 3)) 3
zs_wait_state "class:#32768" 30 visible=1
IFS=, read -r menu_left menu_top menu_right menu_bottom <<<"$(zs_state_value "class:#32768" rect)"
zs_wait_until 30 "the menu painting itself" menu_painted
# The first item gives the height of an item; the pointer then rests on the third.
xdotool mousemove --sync $(((menu_left + menu_right) / 2)) $((menu_top + 8))
zs_wait_until 30 "the first item highlighted" item_highlighted
IFS='x+' read -r _ item_height _ item_top <<<"$HIGHLIGHT"
xdotool mousemove --sync $(((menu_left + menu_right) / 2 + 10)) $((item_top + item_height * 5 / 2))
zs_wait_until 30 "the third item highlighted" highlight_below_first
if zs_probe state "$ZS_INFO_WINDOW" >/dev/null; then
  zs_wait_state "$ZS_INFO_WINDOW" 10 visible=0
fi
# Everything drawn over the desktop: the globe with its labels, and the menu.
l=$((left < menu_left ? left : menu_left)) t=$((top < menu_top ? top : menu_top))
r=$((right > menu_right ? right : menu_right)) b=$((bottom > menu_bottom ? bottom : menu_bottom))
IFS='x+' read -r width height l t <<<"$(changed_box "$work/desktop.png" "$work/hover.png" "$l" "$t" "$r" "$b")"
crop_screen "$root/docs/screenshot-menu.png" "$l" "$t" $((l + width)) $((t + height))
xdotool key Escape
zs_wait_state "class:#32768" 30 exists=0
zs_close_app

# --- the settings sheet's pages, the Select Location dialog and the About box ----------------------
# shellcheck source=tests/gui/locations_lib.sh
source "$root/tests/gui/locations_lib.sh"
readonly LB_SETTOPINDEX=$((0x0197)) PICKER="Select Location" ABOUT="About Zonescape"

# Fails when the program's window would show in the margin of the sheet's pictures.
globe_clear_of_sheet() {
  local gl gt gr gb sl st sr sb
  IFS=, read -r gl gt gr gb <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  IFS=, read -r sl st sr sb <<<"$(zs_state_value "$ZS_SHEET" rect)"
  ((gl >= sr + MARGIN || gr <= sl - MARGIN || gt >= sb + MARGIN || gb <= st - MARGIN)) ||
    zs_fail "the globe's window ($gl,$gt,$gr,$gb) lies behind the sheet ($sl,$st,$sr,$sb)"
}

# Shows Sydney chosen in the Locations page's list. The list takes several selections, so it is
# scrolled to show Sydney a few rows down and the name clicked, as a user would. Its texts start
# with room for the tick box: the item is found by what follows.
choose_sydney() {
  local sydney text_x item_y
  sydney="$(zs_page_state | sed -n "s/^control\.$IDC_LOCATIONS_LIST\.item\.\([0-9]*\)= *Sydney, Australia\$/\1/p")"
  [[ -n $sydney ]] || zs_fail "no Sydney in the location list"
  zs_probe send "$(zs_page_value "control.$IDC_LOCATIONS_LIST.hwnd")" "$LB_SETTOPINDEX" $((sydney - 4)) 0 >/dev/null ||
    zs_fail "cannot scroll the location list"
  read -r _ text_x item_y <<<"$(zs_list_item_point "$sydney")"
  zs_click "$text_x" "$item_y"
  zs_wait_page_value "control.$IDC_LOCATIONS_CITY.text" Sydney
}

# Whether the Select Location dialog lists a city named plainly "Sydney" and has chosen it: so
# only once it has handled the choice of Australia (under <All> the name carries its country).
picker_chose_sydney() { zs_probe pick "$PICKER" "$IDC_SELECT_LIST" Sydney >/dev/null; }

fresh_program_dir
# The globe at the top right, clear of the sheet, which opens in the middle of the screen; the
# View page shows the magnification as at the first start.
printf '%s\n' "[Orientation]" "XOffset=740" "YOffset=40" | zs_put_ini
zs_start_app
zs_open_sheet
globe_clear_of_sheet
pointer_away
pages=(settings-view settings-colours settings-time-display settings-locations)
for index in "${!pages[@]}"; do
  zs_show_page "$index"
  if [[ ${pages[$index]} == settings-locations ]]; then choose_sydney; fi
  crop_window "$root/docs/${pages[$index]}.png" "$ZS_SHEET"
done

# The dialogs open over their owners: each is cropped to its window alone.
zs_show_page 0
zs_press "$IDC_VIEW_PICKER"
zs_probe wait "$PICKER" 30 >/dev/null || zs_fail "the Select Location dialog did not open"
zs_probe pick "$PICKER" "$IDC_SELECT_COUNTRY" Australia >/dev/null || zs_fail "cannot choose Australia"
zs_wait_until 20 "Sydney listed under Australia" picker_chose_sydney
zs_wait_state "$PICKER" 20 "control.$IDOK.enabled=1"
crop_window "$root/docs/select-location.png" "$PICKER" 0
zs_press "$IDCANCEL" "$PICKER"
zs_wait_gone "$PICKER"
zs_close_sheet "$IDCANCEL"

zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_APP_ABOUT" 0
zs_probe wait "$ABOUT" 30 >/dev/null || zs_fail "the About box did not open"
crop_window "$root/docs/about-box.png" "$ABOUT" 0
zs_key "$ABOUT" Return
zs_wait_gone "$ABOUT"
zs_close_app
