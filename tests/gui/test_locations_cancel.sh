#!/usr/bin/env bash
# A run that edits no city leaves no Location.usr. Cancel after adding, deleting and reverting on
# the Locations page leaves the location list and the user's Location.usr exactly as they were,
# also after the program has ended.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

zs_prepare_program
zs_start_app
zs_close_app
usr="$ZS_PROGRAM_DIR/Location.usr"
# A list the user never changed is the installed one: it needs no file of its own.
[[ ! -e "$usr" ]] || zs_fail "a run that edited no city left a Location.usr"
zs_put_user_locations "$ZS_PROGRAM_DIR"
before="$(md5sum <"$usr")"

zs_start_app
zs_open_locations_page
zs_choose_filter "Australia"
listed="$(zs_list_texts)"
[[ -n "$listed" ]] || zs_fail "no Australian cities listed"

zs_fill_city "Cancelville" "Australia" "10" "10" "UTC"
zs_press "$IDC_LOCATIONS_ADD"
zs_wait_for_item "Cancelville"

# Delete the first item in view, chosen by a click on its text.
top_index="$(zs_list_top_index)"
victim="$(zs_list_texts | sed -n "$((top_index + 1))p")"
read -r _ text_x item_y <<<"$(zs_list_item_point "$top_index")"
zs_click "$text_x" "$item_y"
# '$victim' selected by the click.
zs_wait_page_value "control.$IDC_LOCATIONS_LIST.item.$top_index.selected" 1
zs_press "$IDC_LOCATIONS_DELETE"
zs_wait_for_item "$victim" gone

zs_press "$IDC_LOCATIONS_REVERT"
zs_answer_box "Warning" "$IDYES"
# Revert puts the filter back on <All>.
zs_wait_page_value "control.$IDC_LOCATIONS_FILTER.text" "<All>"
zs_choose_filter "Australia"
[[ "$(zs_list_texts)" == "$listed" ]] || zs_fail "Revert did not bring back the installed Australian cities"
[[ "$(md5sum <"$usr")" == "$before" ]] || zs_fail "Location.usr changed before the sheet closed"

zs_close_sheet "$IDCANCEL"
[[ "$(md5sum <"$usr")" == "$before" ]] || zs_fail "Location.usr changed at Cancel"

# The program's own list is as before: the sheet opens on it again.
zs_open_locations_page
zs_choose_filter "Australia"
[[ "$(zs_list_texts)" == "$listed" ]] || zs_fail "the location list changed although the sheet was cancelled"
zs_close_sheet "$IDCANCEL"
zs_close_app
[[ "$(md5sum <"$usr")" == "$before" ]] || zs_fail "Location.usr changed at the end of the program"
