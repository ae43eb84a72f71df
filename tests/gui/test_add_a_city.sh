#!/usr/bin/env bash
# Add a City from the main window's command: nothing typed offers nothing to take; "Tartu" lists
# Tartu, Estonia first, selected, and Enter adds it to the user's list, written to Location.usr at
# once while the program runs on. The CLI then gives Tartu the local time of Tallinn (one zone).
# Taking the same place again ticks it rather than adding it twice. The rows tell the local time
# of the moment the globe shows: three hours on, Tartu's row reads Tallinn's time then. The
# program folder is the one scripts/run and the installer make, from their one list of files.
source "$(dirname "$0")/lib.sh"

[[ -n ${ZS_CLI_EXE:-} && -f $ZS_CLI_EXE ]] || zs_skip "no Windows zonescape-cli in this build"
readonly DIALOG="Add a City"
readonly RESULTS="control.$IDC_ADD_CITY_RESULTS"

zs_tartu_listed_first() {
  [[ "$(zs_state_value "$DIALOG" "$RESULTS.item.0")" == "Tartu, "*"Estonia - "* &&
    "$(zs_state_value "$DIALOG" "$RESULTS.selection")" == 0 ]]
}

# Tartu's row tells Tallinn's time OFFSET seconds from now (the clock read before and after, so a
# minute that turns in between is no failure).
zs_tartu_time_is() {
  local offset="$1" before after row
  before="$(TZ=Europe/Tallinn date -d "@$(($(date +%s) + offset))" '+%H:%M')"
  row="$(zs_state_value "$DIALOG" "$RESULTS.item.0")"
  after="$(TZ=Europe/Tallinn date -d "@$(($(date +%s) + offset))" '+%H:%M')"
  [[ ${row##* - } == "$before" || ${row##* - } == "$after" ]] ||
    zs_fail "Tartu's row '$row' does not tell Tallinn's time $offset s from now ($before)"
}

# Opens the dialog through the menu's command, types TEXT and takes the first row with Enter; with
# OFFSET, first checks that the row tells the time OFFSET seconds from now.
zs_add_city() {
  zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_ADD_CITY" 0
  zs_probe wait "$DIALOG" 30 >/dev/null || zs_fail "Add a City did not open"
  zs_wait_state "$DIALOG" 30 "$RESULTS.count=1" "$RESULTS.item.0=No place found" "control.$IDOK.enabled=0"
  zs_probe settext "$DIALOG" "$IDC_ADD_CITY_TEXT" "$1" >/dev/null || zs_fail "cannot type into Add a City"
  zs_wait_until 30 "Tartu listed first and selected" zs_tartu_listed_first
  [[ -z ${2:-} ]] || zs_tartu_time_is "$2"
  zs_wait_state "$DIALOG" 30 "control.$IDOK.enabled=1"
  zs_key "$DIALOG" Return
  zs_wait_state "$DIALOG" 30 exists=0
}

zs_tartu_saved() { grep -qa "Tartu" "$ZS_PROGRAM_DIR/Location.usr" 2>/dev/null; }

zs_require_app
"$(dirname "$0")/../../scripts/program-folder" "$ZS_BUILD_DIR" "$ZS_PROGRAM_DIR" ||
  zs_fail "scripts/program-folder could not fill the program folder"
zs_start_app
zs_add_city "Tartu" 0
zs_wait_until 30 "Location.usr holding Tartu" zs_tartu_saved
zs_is_running "$ZS_APP_PID" || zs_fail "the program ended after Add a City"
zs_expect_state "$ZS_CAPTION" visible=1

# One zone, one local time: Tartu's matches Tallinn's in the installed list.
at="2026-07-01T12:00:00Z"
times="$(wine "$ZS_CLI_EXE" times --at "$at" --data "$(winepath -w "$ZS_PROGRAM_DIR")" </dev/null \
  2>"$ZS_LOG_DIR/cli.log" | tr -d '\r')" || zs_fail "zonescape-cli times failed: $(cat "$ZS_LOG_DIR/cli.log")"
tartu="$(awk -F'\t' '$3 == "Tartu" && $4 == "Estonia" { print $2 "|" $8 }' <<<"$times")"
tallinn="$(awk -F'\t' '$3 == "Tallinn" && $4 == "Estonia" { print $8 }' <<<"$times")"
[[ -n $tallinn && $tartu == "1|$tallinn" ]] ||
  zs_fail "Tartu (flags|time '$tartu') is not shown at Tallinn's local time '$tallinn'"

# Again, three hours on: ticked, not added twice.
for _ in 1 2 3; do zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_TIME_LATER_HOUR" 0; done
zs_add_city "tartu" $((3 * 3600))
zs_close_app
count="$(grep -ao "Tartu" "$ZS_PROGRAM_DIR/Location.usr" | wc -l)"
[[ $count == 1 ]] || zs_fail "Location.usr holds Tartu $count times"
