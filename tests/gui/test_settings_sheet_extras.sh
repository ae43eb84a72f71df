#!/usr/bin/env bash
# The sheet's own furniture: "E&xit" one button pitch left of OK, the toolbar's About button (a
# real click) and the system menu's About item; a colour chosen in the system colour dialog, or a
# line turned off, is on screen as soon as OK is pressed; Enter is OK and Esc is Cancel.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

# The About item the sheet adds to its system menu (numbered by the sheet itself).
readonly WM_SYSCOMMAND=274 SYSTEM_MENU_ABOUT=16

zs_start_app
zs_open_sheet
state="$(zs_state "$ZS_SHEET")"
value() {
  _zs_has_key "$1" <<<"$state" || zs_fail "the sheet has no $1"
  _zs_value_of "$1" <<<"$state"
}
IFS=, read -r exit_left _ exit_right _ <<<"$(value "control.$ID_SHEET_EXIT.rect")"
IFS=, read -r ok_left _ ok_right _ <<<"$(value "control.$IDOK.rect")"
IFS=, read -r cancel_left _ _ _ <<<"$(value "control.$IDCANCEL.rect")"
[[ "$(value "control.$ID_SHEET_EXIT.text")" == "E&xit" ]] || zs_fail "no E&xit button"
((ok_left - exit_left == cancel_left - ok_left && exit_right - exit_left == ok_right - ok_left)) ||
  zs_fail "E&xit is not one button pitch left of OK ($exit_left, $ok_left, $cancel_left)"

# The toolbar's second button is About.
IFS=, read -r bar_left bar_top _ bar_bottom <<<"$(value "control.$IDC_SHEET_TOOLBAR.rect")"
zs_click $((bar_left + 35)) $(((bar_top + bar_bottom) / 2))
zs_probe wait "About Zonescape" 30 >/dev/null || zs_fail "the toolbar's About button opened nothing"
zs_press "$IDOK" "About Zonescape"
zs_wait_gone "About Zonescape"
zs_post "$ZS_SHEET" "$WM_SYSCOMMAND" "$SYSTEM_MENU_ABOUT" 0
zs_probe wait "About Zonescape" 30 >/dev/null || zs_fail "the system menu's About item opened nothing"
zs_press "$IDOK" "About Zonescape"
zs_wait_gone "About Zonescape"

# Pure red water without shading, chosen in the colour dialog, drawn at OK.
zs_press "$IDC_VIEW_SHADING"
zs_show_page 1
zs_press "$IDC_COLOUR_DEFAULTS"
zs_wait_page_value "control.$IDC_COLOUR_WATER.enabled" 1
zs_choose_colour "$IDC_COLOUR_WATER" 255 0 0
IFS=, read -r x y <<<"$(zs_page_value "control.$IDC_COLOUR_WATER_SWATCH.center")"
zs_wait_until 30 "the water swatch showing the chosen colour" zs_screen_pixel_is "$x" "$y" FF0000
red_pixels() {
  local shot="$ZS_LOG_DIR/window.png" l t r b
  IFS=, read -r l t r b <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage -depth 8 "$shot"
  convert "$shot" txt:- | grep -c '#FF0000' || true
}
before="$(red_pixels)"
zs_close_sheet "$IDOK"
# Before OK only the equator is red. The window draws the new picture in its own time after OK, well
# within the 10 s allowed here, far sooner than the next minute's redraw could come.
red_water() {
  after="$(red_pixels)"
  ((after > 10 * before && after > 5000))
}
zs_wait_until 10 "red water on screen after OK (red pixels before OK: $before)" red_water
zs_close_app
zs_expect_ini Colour WaterColour 0000FF
zs_expect_ini Colour UseDefaultColours 0
zs_expect_ini View UseShading 0

# A line turned off on the View page is gone from the screen as soon as OK is pressed: the equator,
# the only pure red of the default colours.
zs_put_ini <<'INI'
[General]
ActivePage=0
INI
zs_start_app
xdotool mousemove --sync 1000 700
equator_shown() { (($(red_pixels) > 100)); }
equator_gone() { (($(red_pixels) == 0)); }
zs_wait_until 30 "the equator on screen at the start" equator_shown
zs_open_sheet
zs_press "$IDC_VIEW_EQUATOR"
zs_wait_page_value "control.$IDC_VIEW_EQUATOR.check" 0
zs_close_sheet "$IDOK"
zs_wait_until 10 "the equator gone from the screen after OK" equator_gone
zs_close_app
zs_expect_ini View DisplayEquator 0

# The keyboard: Enter is OK (never "E&xit", which stands before OK in the tab order), Esc
# is Cancel.
zs_start_app
zs_open_sheet
zs_set_text "$IDC_VIEW_SHADE_EDIT" 40
zs_key "$ZS_SHEET" Return
zs_wait_gone "$ZS_SHEET"
zs_expect_state "$ZS_CAPTION" visible=1
zs_open_sheet
zs_set_text "$IDC_VIEW_SHADE_EDIT" 60
zs_key "$ZS_SHEET" Escape
zs_wait_gone "$ZS_SHEET"
zs_close_app
zs_expect_ini View DayShadePercentage 40.000000
