#!/usr/bin/env bash
# The View page's picker: the Select Location dialog offers each country once, lists the cities
# of the chosen one, allows OK only with a selection and fills the coordinates with two decimals.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_start_app
zs_open_sheet
# The picker: OK only with a selection, the countries once each, the coordinates with two decimals.
zs_press 1078
zs_probe wait "Select Location" 10 >/dev/null || zs_fail "the Select Location dialog did not open"
zs_expect_state "Select Location" control.1.enabled=0 control.1042.item.0=\<All\> control.1042.selection=0
state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
grep -qx 'control\.1042\.item\.[0-9]*=Niger' <<<"$state" || zs_fail "Niger is not offered"
grep -qx 'control\.1042\.item\.[0-9]*=Nigeria' <<<"$state" || zs_fail "Nigeria is not offered"
grep -qx 'control\.1043\.item\.[0-9]*=Niamey, Niger' <<<"$state" || zs_fail "no 'Niamey, Niger' under <All>"
zs_probe pick "Select Location" 1042 Niger >/dev/null || zs_fail "cannot choose Niger"
# A pick posts its notification: wait until the dialog has handled it.
zs_wait_state "Select Location" 5 control.1.enabled=0 control.1043.item.0=Niamey
# Read once more for its whole list of cities.
zs_expect_state "Select Location" control.1.enabled=0
state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
grep -q '^control\.1043\.item\.[0-9]*=.*Nigeria' <<<"$state" && zs_fail "Nigeria's cities listed under Niger"
zs_probe pick "Select Location" 1043 Niamey >/dev/null || zs_fail "cannot choose Niamey"
zs_wait_state "Select Location" 5 control.1.enabled=1
zs_probe pick "Select Location" 1042 Nigeria >/dev/null
zs_wait_state "Select Location" 5 control.1.enabled=0
zs_probe pick "Select Location" 1042 Niger >/dev/null
zs_wait_state "Select Location" 5 control.1043.item.0=Niamey
zs_probe pick "Select Location" 1043 Niamey >/dev/null
zs_wait_state "Select Location" 5 control.1.enabled=1
zs_press 1 "Select Location"
zs_wait_gone "Select Location"
zs_expect_page control.1042.check=1 control.1041.check=0
latitude="$(zs_page_value control.1079.text)"
longitude="$(zs_page_value control.1077.text)"
[[ $latitude =~ ^13\.[0-9]{2}$ && $longitude =~ ^2\.[0-9]{2}$ ]] ||
  zs_fail "Niamey's coordinates read $latitude, $longitude"

zs_close_sheet 2
zs_close_app
