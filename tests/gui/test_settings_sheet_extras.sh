#!/usr/bin/env bash
# The sheet's own furniture: "E&xit" one button pitch left of OK, the toolbar's About button (a
# real click) and the system menu's About item; a colour chosen in the system colour dialog, or a
# line turned off, is on screen as soon as OK is pressed; Enter is OK and Esc is Cancel.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

readonly WM_SYSCOMMAND=274 TOOLBAR=59392

zs_start_app
zs_open_sheet
state="$(zs_probe state "$ZS_SHEET" && true)"
value() { sed -n "s/^$1=//p" <<<"$state" | head -n 1; }
IFS=, read -r exit_left _ exit_right _ <<<"$(value control.32801.rect)"
IFS=, read -r ok_left _ ok_right _ <<<"$(value control.1.rect)"
IFS=, read -r cancel_left _ _ _ <<<"$(value control.2.rect)"
[[ "$(value control.32801.text)" == "E&xit" ]] || zs_fail "no E&xit button"
((ok_left - exit_left == cancel_left - ok_left && exit_right - exit_left == ok_right - ok_left)) ||
  zs_fail "E&xit is not one button pitch left of OK ($exit_left, $ok_left, $cancel_left)"

# The toolbar's second button is About.
IFS=, read -r bar_left bar_top _ bar_bottom <<<"$(value "control.$TOOLBAR.rect")"
[[ -n $bar_left ]] || zs_fail "the sheet has no toolbar"
zs_click $((bar_left + 35)) $(((bar_top + bar_bottom) / 2))
zs_probe wait "About Zonescape" 10 >/dev/null || zs_fail "the toolbar's About button opened nothing"
zs_press 1 "About Zonescape"
zs_wait_gone "About Zonescape"
zs_post "$ZS_SHEET" "$WM_SYSCOMMAND" 16 0
zs_probe wait "About Zonescape" 10 >/dev/null || zs_fail "the system menu's About item opened nothing"
zs_press 1 "About Zonescape"
zs_wait_gone "About Zonescape"

# Pure red water without shading, chosen in the colour dialog, drawn at OK.
zs_press 1023
zs_show_page 1
zs_press 1009
zs_wait_page_value control.1011.enabled 1
zs_choose_colour 1011 255 0 0
IFS=, read -r x y <<<"$(zs_page_value control.1015.center)"
[[ "$(zs_screen_pixel "$x" "$y")" == FF0000 ]] || zs_fail "the water swatch did not take the chosen colour"
red_pixels() {
  local shot="$ZS_LOG_DIR/window.png" l t r b
  IFS=, read -r l t r b <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage -depth 8 "$shot"
  convert "$shot" txt:- | grep -c '#FF0000' || true
}
before="$(red_pixels)"
zs_close_sheet 1
after="$(red_pixels)"
# Before OK only the equator is red.
((after > 10 * before && after > 5000)) || zs_fail "red pixels: $before before OK, $after after"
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
before="$(red_pixels)"
((before > 100)) || zs_fail "the equator is not on screen at the start ($before red pixels)"
zs_open_sheet
zs_press 1087
zs_wait_page_value control.1087.check 0
zs_close_sheet 1
after="$(red_pixels)"
((after == 0)) || zs_fail "the equator is still on screen after OK ($after red pixels)"
zs_close_app
zs_expect_ini View DisplayEquator 0

# The keyboard: Enter is OK (never "E&xit", which stands before OK in the tab order), Esc
# is Cancel.
zs_start_app
zs_open_sheet
zs_set_text 1037 40
zs_key "$ZS_SHEET" Return
zs_wait_gone "$ZS_SHEET"
zs_expect_state "$ZS_CAPTION" visible=1
zs_open_sheet
zs_set_text 1037 60
zs_key "$ZS_SHEET" Escape
zs_wait_gone "$ZS_SHEET"
zs_close_app
zs_expect_ini View DayShadePercentage 40.000000
