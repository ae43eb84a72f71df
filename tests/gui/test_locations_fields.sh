#!/usr/bin/env bash
# The Locations page as a new user tries it: with nothing selected, typing a city makes Add usable
# (Modify still needs a selected item); typed coordinates propose the zone there; a latitude
# beyond a pole is refused with its message and adds nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

readonly ERROR_BOX="Error" MESSAGE_OK=1

zs_prepare_program
zs_start_app
zs_open_locations_page

zs_press "$IDC_LOCATIONS_CLEAR"
zs_wait_page_value "control.$IDC_LOCATIONS_ADD.enabled" 0
zs_set_text "$IDC_LOCATIONS_CITY" "Tartu"
zs_wait_page_value "control.$IDC_LOCATIONS_ADD.enabled" 1
zs_wait_page_value "control.$IDC_LOCATIONS_CLEAR.enabled" 1
zs_wait_page_value "control.$IDC_LOCATIONS_MODIFY.enabled" 0

zs_set_text "$IDC_LOCATIONS_COUNTRY" "Estonia"
zs_set_text "$IDC_LOCATIONS_LONGITUDE" "26.72"
zs_set_text "$IDC_LOCATIONS_LATITUDE" "58.38"
zs_wait_page_value "control.$IDC_LOCATIONS_ZONE.text" "FLE Standard Time"
zs_wait_page_value "control.$IDC_LOCATIONS_ZONE_LABEL.text" "Time Zone (UTC +2:00)"

zs_set_text "$IDC_LOCATIONS_LATITUDE" "120"
zs_press "$IDC_LOCATIONS_ADD"
zs_probe wait "$ERROR_BOX" 10 >/dev/null || zs_fail "no message about the latitude"
zs_probe state "$ERROR_BOX" | grep -qF "Correct latitude required! (-90 <= lat <= 90)" ||
  zs_fail "the error box says: $(cat "$ZS_PROBE_OUT")"
zs_answer_box "$ERROR_BOX" "$MESSAGE_OK"
zs_list_lacks " Tartu, Estonia" || zs_fail "a city beyond the pole was added"

zs_set_text "$IDC_LOCATIONS_LATITUDE" "58.38"
zs_press "$IDC_LOCATIONS_ADD"
zs_wait_for_item " Tartu, Estonia"
zs_close_sheet "$IDCANCEL"
zs_close_app
