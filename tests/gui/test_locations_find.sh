#!/usr/bin/env bash
# Find... on the Locations page: the place taken in Add a City fills the page's fields (name,
# country, coordinates, zone) and adds nothing by itself; Cancel on the sheet then leaves no
# Location.usr behind.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

readonly DIALOG="Add a City"
readonly RESULTS="control.$IDC_ADD_CITY_RESULTS"

zs_tartu_listed_first() {
  [[ "$(zs_state_value "$DIALOG" "$RESULTS.item.0")" == "Tartu, "*"Estonia - "* ]]
}

zs_start_app
zs_open_locations_page
zs_press "$IDC_LOCATIONS_FIND"
zs_probe wait "$DIALOG" 30 >/dev/null || zs_fail "Find... opened no Add a City"
zs_probe settext "$DIALOG" "$IDC_ADD_CITY_TEXT" "tartu" >/dev/null || zs_fail "cannot type into Add a City"
zs_wait_until 30 "Tartu listed first" zs_tartu_listed_first
zs_key "$DIALOG" Return
zs_wait_state "$DIALOG" 30 exists=0

zs_expect_page "control.$IDC_LOCATIONS_CITY.text=Tartu" "control.$IDC_LOCATIONS_COUNTRY.text=Estonia" \
  "control.$IDC_LOCATIONS_LATITUDE.text=58.381" "control.$IDC_LOCATIONS_LONGITUDE.text=26.725" \
  "control.$IDC_LOCATIONS_ZONE.text=FLE Standard Time" "control.$IDC_LOCATIONS_ADD.enabled=1"
! grep -q "Tartu" <<<"$(zs_list_texts)" || zs_fail "Find... added Tartu to the list by itself"

zs_close_sheet "$IDCANCEL"
zs_close_app
[[ ! -e "$ZS_PROGRAM_DIR/Location.usr" ]] || zs_fail "Find... and Cancel left a Location.usr"
