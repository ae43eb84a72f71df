#!/usr/bin/env bash
# Names typed with characters outside Windows-1252 are stored by the program's one rule (a letter
# loses the accent it lacks there, anything else becomes "?"), and what is stored is what the list
# shows; a 40-character name is cut to 31.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

zs_add_city() {
  zs_fill_city "$1" "$2" "51.1" "17.0" "UTC"
  zs_press "$IDC_LOCATIONS_ADD"
}

zs_prepare_program
zs_start_app
zs_open_locations_page

zs_add_city "Wrocław Łódź 東京" "Polska"
zs_wait_for_item " Wroclaw Lódz ??, Polska"  # ó is a Windows-1252 letter, Ł and ź are not
zs_add_city "Abcdefghijklmnopqrstuvwxyz0123456789ABCD" "Long"
zs_wait_for_item " Abcdefghijklmnopqrstuvwxyz01234, Long"
zs_close_sheet "$IDOK"

usr="$ZS_PROGRAM_DIR/Location.usr"
# The save at OK follows the sheet's closing: wait for it.
zs_wait_until 20 "Location.usr holding the converted name" env LC_ALL=C grep -qa $'Wroclaw L\xf3dz ??' "$usr"
grep -qa "Abcdefghijklmnopqrstuvwxyz01234" "$usr" || zs_fail "Location.usr does not hold the cut name"
grep -qa "Abcdefghijklmnopqrstuvwxyz012345" "$usr" && zs_fail "the 40-character name was stored longer than 31"
zs_close_app
