#!/usr/bin/env bash
# The View page's picker: the Select Location dialog offers each country once, lists the cities
# of the chosen one, allows OK only with a selection and fills the coordinates with two decimals.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

readonly PICKER="Select Location"
country="control.$IDC_SELECT_COUNTRY" cities="control.$IDC_SELECT_LIST" ok="control.$IDOK"

zs_start_app
zs_open_sheet
# The picker: OK only with a selection, the countries once each, the coordinates with two decimals.
zs_press "$IDC_VIEW_PICKER"
zs_probe wait "$PICKER" 30 >/dev/null || zs_fail "the Select Location dialog did not open"
zs_wait_state "$PICKER" 20 "$ok.enabled=0" "$country.item.0=<All>" "$country.selection=0"
state="$(zs_state "$PICKER")"
grep -qx "$country\.item\.[0-9]*=Niger" <<<"$state" || zs_fail "Niger is not offered"
grep -qx "$country\.item\.[0-9]*=Nigeria" <<<"$state" || zs_fail "Nigeria is not offered"
grep -qx "$cities\.item\.[0-9]*=Niamey, Niger" <<<"$state" || zs_fail "no 'Niamey, Niger' under <All>"
zs_probe pick "$PICKER" "$IDC_SELECT_COUNTRY" Niger >/dev/null || zs_fail "cannot choose Niger"
# A pick posts its notification: wait until the dialog has handled it.
zs_wait_state "$PICKER" 20 "$ok.enabled=0" "$cities.item.0=Niamey"
# Read once more for its whole list of cities.
state="$(zs_state "$PICKER")"
grep -q "^$cities\.item\.[0-9]*=.*Nigeria" <<<"$state" && zs_fail "Nigeria's cities listed under Niger"
zs_probe pick "$PICKER" "$IDC_SELECT_LIST" Niamey >/dev/null || zs_fail "cannot choose Niamey"
zs_wait_state "$PICKER" 20 "$ok.enabled=1"
zs_probe pick "$PICKER" "$IDC_SELECT_COUNTRY" Nigeria >/dev/null || zs_fail "cannot choose Nigeria"
zs_wait_state "$PICKER" 20 "$ok.enabled=0"
zs_probe pick "$PICKER" "$IDC_SELECT_COUNTRY" Niger >/dev/null || zs_fail "cannot choose Niger again"
zs_wait_state "$PICKER" 20 "$cities.item.0=Niamey"
zs_probe pick "$PICKER" "$IDC_SELECT_LIST" Niamey >/dev/null || zs_fail "cannot choose Niamey again"
zs_wait_state "$PICKER" 20 "$ok.enabled=1"
zs_press "$IDOK" "$PICKER"
zs_wait_gone "$PICKER"
zs_expect_page "control.$IDC_VIEW_FROM_FIXED.check=1" "control.$IDC_VIEW_FROM_SUN.check=0"
latitude="$(zs_page_value "control.$IDC_VIEW_LATITUDE.text")"
longitude="$(zs_page_value "control.$IDC_VIEW_LONGITUDE.text")"
[[ $latitude =~ ^13\.[0-9]{2}$ && $longitude =~ ^2\.[0-9]{2}$ ]] ||
  zs_fail "Niamey's coordinates read $latitude, $longitude"

zs_close_sheet "$IDCANCEL"
zs_close_app
