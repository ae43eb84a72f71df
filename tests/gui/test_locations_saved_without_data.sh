#!/usr/bin/env bash
# Without any location file the program says so at start and runs with an empty list. Closing it
# then writes no Location.usr (an empty list would hide an installed one later); a city added in
# the sheet and confirmed with OK is the user's own list, written at once and there at the next
# start.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

readonly ERROR_BOX="Error" USR_FILE="Location.usr"

# Starts the program, expects the error about the location data and dismisses it.
zs_start_without_locations() {
  zs_start_app_nowait
  ZS_APP_PID="$ZS_LAST_PID"
  zs_probe wait "$ERROR_BOX" 30 >/dev/null || zs_fail "no error box about the missing location data"
  zs_state "$ERROR_BOX" | grep -q "Unable to Load Location Data!" ||
    zs_fail "the error box says: $(grep '\.text=' "$ZS_PROBE_OUT" | tr -d '\r' | tr '\n' ' ')"
  zs_answer_box "$ERROR_BOX" "$IDOK"
  zs_probe wait "$ZS_CAPTION" 30 >/dev/null || zs_fail "no window after the error box"
}

zs_prepare_program
rm -f "$ZS_PROGRAM_DIR/Location.dat"

zs_start_without_locations
zs_close_app
[[ ! -e "$ZS_PROGRAM_DIR/$USR_FILE" ]] || zs_fail "an untouched empty list was written to $USR_FILE"

zs_start_without_locations
zs_open_locations_page
zs_fill_city "Ownplace" "Nowhere" "12" "34" "UTC"
zs_press "$IDC_LOCATIONS_ADD"
zs_wait_for_item " Ownplace, Nowhere"
zs_close_sheet "$IDOK"
# The save after OK is the program's own work, done in its own time: wait for the file.
zs_ownplace_saved() { grep -qa "Ownplace" "$ZS_PROGRAM_DIR/$USR_FILE" 2>/dev/null; }
zs_wait_until 30 "$USR_FILE holding the city after OK" zs_ownplace_saved
zs_close_app

# The next start reads the user's list: no error, and the city is still there.
zs_start_app
zs_open_locations_page
zs_wait_for_item " Ownplace, Nowhere"
zs_close_sheet "$IDCANCEL"
zs_close_app
