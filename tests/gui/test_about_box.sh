#!/usr/bin/env bash
# The About box shows the version and copyright from the program's version resource and the
# identification texts of the data files in use, in square brackets; OK closes it. This build sets
# no contact address or home page, so the contact lines are hidden rather than shown empty and the
# box shrinks by their height, no further: the data files' group stays whole inside it.
source "$(dirname "$0")/lib.sh"

zs_start_app
zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_APP_ABOUT" 0
zs_probe wait "About Zonescape" 30 >/dev/null || zs_fail "the About box did not open"
zs_expect_state "About Zonescape" "control.$IDC_ABOUT_VERSION.text=Zonescape Version 1.0.0" \
  "control.$IDC_ABOUT_COPYRIGHT.text=Copyright (C) 2026 The Zonescape developers" \
  "control.$IDC_ABOUT_CONTACT_GROUP.visible=0" "control.$IDC_ABOUT_EMAIL.visible=0" \
  "control.$IDC_ABOUT_HOMEPAGE.visible=0" "control.$IDC_ABOUT_EMAIL_LABEL.visible=0" \
  "control.$IDC_ABOUT_HOMEPAGE_LABEL.visible=0"
locations="$(zs_state_value "About Zonescape" "control.$IDC_ABOUT_LOCATIONS.text")"
zones="$(zs_state_value "About Zonescape" "control.$IDC_ABOUT_TIMEZONES.text")"
[[ $locations == "Location data file ID ["*"]" ]] || zs_fail "location line: $locations"
[[ $zones == "Time zone data file ID [Windows time zones"*"]" ]] || zs_fail "time zone line: $zones"
places="$(zs_state_value "About Zonescape" "control.$IDC_ABOUT_PLACES.text")"
[[ $places == "Place data file ID [Places of 15000 people or more and capitals: GeoNames"*"]" ]] ||
  zs_fail "place line: $places"
IFS=, read -r _ _ _ client_bottom <<<"$(zs_state_value "About Zonescape" client)"
IFS=, read -r _ _ _ group_bottom <<<"$(zs_state_value "About Zonescape" "control.$IDC_ABOUT_DATA_GROUP.rect")"
IFS=, read -r _ _ _ places_bottom <<<"$(zs_state_value "About Zonescape" "control.$IDC_ABOUT_PLACES.rect")"
((places_bottom <= group_bottom && group_bottom < client_bottom)) ||
  zs_fail "the box cuts the data files: place line ends at $places_bottom, group at $group_bottom, box at $client_bottom"
zs_key "About Zonescape" Return
zs_wait_state "About Zonescape" 30 exists=0
zs_close_app
