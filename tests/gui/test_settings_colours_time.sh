#!/usr/bin/env bash
# The Colours page (swatches that keep their colours, buttons enabled only without the default
# colours, the colour dialog) and the Time Display page (its check boxes written at every click,
# the preview of the sample location and its refresh).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_put_ini <<'INI'
[Colour]
WaterColour=00FFFF
INI
zs_start_app
zs_open_sheet

# --- Colours ---
zs_show_page 1
buttons=(1010 1011 1018 1020 1022 1024 1026)
zs_expect_page control.1009.check=1 $(for b in "${buttons[@]}"; do printf 'control.%s.enabled=0 ' "$b"; done)
# The swatches show the stored colours even while the defaults are in use: button | swatch | RRGGBB.
swatch_cases=("1010 1014 00C800" "1011 1015 FFFF00" "1018 1019 FFFFFF" "1020 1021 FFFF33" "1022 1023 0096C8"
  "1024 1025 E67300" "1026 1027 FF0000")
check_swatches() {
  local case button swatch colour x y
  for case in "${swatch_cases[@]}"; do
    read -r button swatch colour <<<"$case"
    IFS=, read -r x y <<<"$(zs_page_value "control.$swatch.center")"
    [[ "$(zs_screen_pixel "$x" "$y")" == "$colour" ]] || zs_fail "swatch $swatch is not $colour"
  done
}
check_swatches
zs_press 1009
zs_wait_page_value control.1009.check 0
zs_expect_page $(for b in "${buttons[@]}"; do printf 'control.%s.enabled=1 ' "$b"; done)
check_swatches
# Cancelling the colour dialog leaves the swatch as it was.
zs_press 1011
zs_probe wait Color 10 >/dev/null || zs_fail "the colour dialog did not open"
zs_press 2 Color
zs_wait_gone Color
check_swatches
zs_press 1009
zs_wait_page_value control.1010.enabled 0

# --- Time Display ---
zs_show_page 2
zs_expect_page control.2045.check=1 control.2046.check=1 control.2047.check=1 control.2052.check=1 \
  control.2048.check=1 control.2050.check=1 control.2049.check=0 control.2051.check=0 \
  control.2049.enabled=1 control.2050.enabled=1 control.2051.enabled=1
# The sample's daylight time runs from the last Sunday of October to the last Sunday of March.
month="$(date -u +%m)"
case "$month" in
  11 | 12 | 01 | 02) offset='(UTC +10:30)¹' ;;
  04 | 05 | 06 | 07 | 08 | 09) offset='(UTC +9:30)' ;;
  *) offset='' ;;
esac
# The preview shows the difference from here and the sun's times below the sample's text, as the
# information window does; they leave it with their boxes.
zs_expect_page control.2053.check=1 control.2054.check=1 control.2055.check=1
preview="$(zs_page_value control.1076.text)"
[[ $preview =~ ^Adelaide[^\\]*\\r\\n[^\\]*(ahead|behind|same\ time)[^\\]*\\r\\nSunrise\ [0-9]{2}:[0-9]{2},\ sunset\ [0-9]{2}:[0-9]{2}$ ]] ||
  zs_fail "the preview's three lines read '$preview'"
zs_press 2054
zs_press 2055
zs_wait_page_value control.2055.check 0
preview="$(zs_page_value control.1076.text)"
[[ $preview =~ ^Adelaide\ Australia\ \(UTC\ \+(10:30\)¹|9:30\))\ [0-9]{1,2}:[0-9]{2}$ ]] ||
  zs_fail "preview reads '$preview'"
[[ -z $offset || $preview == "Adelaide Australia $offset "* ]] || zs_fail "preview reads '$preview' in month $month"

# "Time" off: its options are disabled and the time leaves the preview at once.
zs_press 2048
zs_wait_page_value control.2049.enabled 0
zs_expect_page control.2050.enabled=0 control.2051.enabled=0
preview="$(zs_page_value control.1076.text)"
[[ $preview =~ ^Adelaide\ Australia\ \(UTC\ \+[0-9:]+\)¹?$ ]] || zs_fail "preview with the time off reads '$preview'"

# The daylight box changes the offset shown at once.
zs_press 2052
zs_wait_page_value control.2052.check 0
preview="$(zs_page_value control.1076.text)"
[[ $preview == "Adelaide Australia (UTC +9:30)" ]] || zs_fail "without daylight correction the preview reads '$preview'"
zs_press 2052
zs_wait_page_value control.2052.check 1

# All four information boxes off: an empty preview the size of "X" plus the padding.
zs_press 2045
zs_press 2046
zs_press 2047
zs_wait_page_value control.1076.text ""
IFS=, read -r l t r b <<<"$(zs_page_value control.1076.rect)"
((r - l > 6 && r - l < 20 && b - t > 6 && b - t < 30)) || zs_fail "the empty preview measures $((r - l)) x $((b - t))"

# The preview runs with seconds while the page is active, stops when it is left and is refreshed at
# once on return.
zs_press 2045
zs_press 2048
zs_press 2049
zs_wait_page_value control.2049.check 1
first="$(zs_page_value control.1076.text)"
preview_advanced() { [[ "$(zs_page_value control.1076.text)" != "$first" ]]; }
zs_wait_until 5 "the preview advancing past '$first'" preview_advanced
zs_show_page 0
left="$(zs_state_value "$ZS_SHEET" control.1076.text)"
# Only time passing can show that it stands still: two of its seconds.
sleep 2.2
[[ "$(zs_state_value "$ZS_SHEET" control.1076.text)" == "$left" ]] || zs_fail "the preview advanced while hidden"
zs_show_page 2
[[ "$(zs_page_value control.1076.text)" != "$left" ]] || zs_fail "the preview was not refreshed on return"

# Cancel keeps the Time Display choices: Location and Time with seconds, no country, no bias.
zs_close_sheet 2
zs_close_app
zs_expect_ini General InfoWindowDisplayOptions 9
zs_expect_ini General TimeFormat 9
zs_expect_ini General CorrectForDST 1
