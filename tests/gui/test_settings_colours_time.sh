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
buttons=("$IDC_COLOUR_LAND" "$IDC_COLOUR_WATER" "$IDC_COLOUR_TEXT" "$IDC_COLOUR_DATE_LINE" "$IDC_COLOUR_ZONES_SEA"
  "$IDC_COLOUR_ZONES_LAND" "$IDC_COLOUR_EQUATOR")
zs_expect_page "control.$IDC_COLOUR_DEFAULTS.check=1" $(for b in "${buttons[@]}"; do printf 'control.%s.enabled=0 ' "$b"; done)
# The swatches show the stored colours even while the defaults are in use: swatch | RRGGBB.
swatch_cases=("$IDC_COLOUR_LAND_SWATCH 00C800" "$IDC_COLOUR_WATER_SWATCH FFFF00" "$IDC_COLOUR_TEXT_SWATCH FFFFFF"
  "$IDC_COLOUR_DATE_LINE_SWATCH FFFF33" "$IDC_COLOUR_ZONES_SEA_SWATCH 0096C8" "$IDC_COLOUR_ZONES_LAND_SWATCH E67300"
  "$IDC_COLOUR_EQUATOR_SWATCH FF0000")
# A swatch is painted in the page's own time (after a page switch, or where a dialog lay over it):
# the screen is looked at until every swatch shows its colour (a screenshot shows what Windows
# does, as the probe's test checks); the page is read once for where they all are.
check_swatches() {
  local state case swatch colour centres=() expected=""
  state="$(zs_page_state)"
  for case in "${swatch_cases[@]}"; do
    read -r swatch colour <<<"$case"
    _zs_has_key "control.$swatch.center" <<<"$state" || zs_fail "the Colours page has no swatch $swatch"
    centres+=("$(_zs_value_of "control.$swatch.center" <<<"$state")")
    expected+="$colour"$'\n'
  done
  swatches_shown() {
    zs_screenshot "$ZS_LOG_DIR/swatches.png"
    SHOWN="$(zs_image_pixels "$ZS_LOG_DIR/swatches.png" "${centres[@]}")"
    [[ "$SHOWN"$'\n' == "$expected" ]]
  }
  zs_wait_until 20 "the swatches showing ${expected//$'\n'/ }" swatches_shown
}
check_swatches
zs_press "$IDC_COLOUR_DEFAULTS"
zs_expect_page "control.$IDC_COLOUR_DEFAULTS.check=0" $(for b in "${buttons[@]}"; do printf 'control.%s.enabled=1 ' "$b"; done)
check_swatches
# Cancelling the colour dialog leaves the swatch as it was.
zs_press "$IDC_COLOUR_WATER"
zs_probe wait Color 30 >/dev/null || zs_fail "the colour dialog did not open"
zs_press "$IDCANCEL" Color
zs_wait_gone Color
check_swatches
zs_press "$IDC_COLOUR_DEFAULTS"
zs_wait_page_value "control.$IDC_COLOUR_LAND.enabled" 0

# --- Time Display ---
zs_show_page 2
zs_expect_page "control.$IDC_TIME_LOCATION.check=1" "control.$IDC_TIME_COUNTRY.check=1" \
  "control.$IDC_TIME_BIAS.check=1" "control.$IDC_TIME_DST.check=1" "control.$IDC_TIME_TIME.check=1" \
  "control.$IDC_TIME_24_HOUR.check=1" "control.$IDC_TIME_SECONDS.check=0" "control.$IDC_TIME_DAY.check=0" \
  "control.$IDC_TIME_SECONDS.enabled=1" "control.$IDC_TIME_24_HOUR.enabled=1" "control.$IDC_TIME_DAY.enabled=1"
preview() { zs_page_value "control.$IDC_TIME_PREVIEW.text"; }
# The sample's daylight time runs from the last Sunday of October to the last Sunday of March.
month="$(date -u +%m)"
case "$month" in
  11 | 12 | 01 | 02) offset='(UTC +10:30)¹' ;;
  04 | 05 | 06 | 07 | 08 | 09) offset='(UTC +9:30)' ;;
  *) offset='' ;;
esac
# The preview shows the difference from here and the sun's times below the sample's text, as the
# information window does; they leave it with their boxes.
zs_expect_page "control.$IDC_TIME_ANYWHERE.check=1" "control.$IDC_TIME_DIFFERENCE.check=1" "control.$IDC_TIME_SUN.check=1"
preview="$(zs_page_value "control.$IDC_TIME_PREVIEW.text")"
[[ $preview =~ ^Adelaide[^\\]*\\r\\n[^\\]*(ahead|behind|same\ time)[^\\]*\\r\\nSunrise\ [0-9]{2}:[0-9]{2},\ sunset\ [0-9]{2}:[0-9]{2}$ ]] ||
  zs_fail "the preview's three lines read '$preview'"
zs_press "$IDC_TIME_DIFFERENCE"
zs_press "$IDC_TIME_SUN"
zs_wait_page_value "control.$IDC_TIME_SUN.check" 0
preview="$(zs_page_value "control.$IDC_TIME_PREVIEW.text")"
[[ $preview =~ ^Adelaide\ Australia\ \(UTC\ \+(10:30\)¹|9:30\))\ [0-9]{1,2}:[0-9]{2}$ ]] ||
  zs_fail "preview reads '$preview'"
[[ -z $offset || $preview == "Adelaide Australia $offset "* ]] || zs_fail "preview reads '$preview' in month $month"

# "Time" off: its options are disabled and the time leaves the preview at once (in the click's own
# handling: once the options are disabled, the preview has been redrawn).
zs_press "$IDC_TIME_TIME"
zs_expect_page "control.$IDC_TIME_SECONDS.enabled=0" "control.$IDC_TIME_24_HOUR.enabled=0" "control.$IDC_TIME_DAY.enabled=0"
text="$(preview)"
[[ $text =~ ^Adelaide\ Australia\ \(UTC\ \+[0-9:]+\)¹?$ ]] || zs_fail "preview with the time off reads '$text'"

# The daylight box changes the offset shown at once.
zs_press "$IDC_TIME_DST"
zs_wait_page_value "control.$IDC_TIME_DST.check" 0
text="$(preview)"
[[ $text == "Adelaide Australia (UTC +9:30)" ]] || zs_fail "without daylight correction the preview reads '$text'"
zs_press "$IDC_TIME_DST"
zs_wait_page_value "control.$IDC_TIME_DST.check" 1

# All four information boxes off: an empty preview the size of "X" plus the padding.
zs_press "$IDC_TIME_LOCATION"
zs_press "$IDC_TIME_COUNTRY"
zs_press "$IDC_TIME_BIAS"
zs_wait_page_value "control.$IDC_TIME_PREVIEW.text" ""
IFS=, read -r l t r b <<<"$(zs_page_value "control.$IDC_TIME_PREVIEW.rect")"
((r - l > 6 && r - l < 20 && b - t > 6 && b - t < 30)) || zs_fail "the empty preview measures $((r - l)) x $((b - t))"

# The preview runs with seconds while the page is active, stops when it is left and is refreshed at
# once on return.
zs_press "$IDC_TIME_LOCATION"
zs_press "$IDC_TIME_TIME"
zs_press "$IDC_TIME_SECONDS"
zs_wait_page_value "control.$IDC_TIME_SECONDS.check" 1
first="$(preview)"
preview_advanced() { [[ "$(preview)" != "$first" ]]; }
zs_wait_until 30 "the preview advancing past '$first'" preview_advanced
zs_show_page 0
left="$(zs_state_value "$ZS_SHEET" "control.$IDC_TIME_PREVIEW.text")"
# Only time passing can show that it stands still: two of its seconds.
sleep 2.2
[[ "$(zs_state_value "$ZS_SHEET" "control.$IDC_TIME_PREVIEW.text")" == "$left" ]] || zs_fail "the preview advanced while hidden"
zs_show_page 2
[[ "$(preview)" != "$left" ]] || zs_fail "the preview was not refreshed on return"

# Cancel keeps the Time Display choices: Location and Time with seconds, no country, no bias.
zs_close_sheet "$IDCANCEL"
zs_close_app
zs_expect_ini General InfoWindowDisplayOptions 9
zs_expect_ini General TimeFormat 9
zs_expect_ini General CorrectForDST 1
