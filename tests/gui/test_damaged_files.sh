#!/usr/bin/env bash
# Damaged files never cost the user the program or their data: a TimeZone.dat cut in half or of
# random bytes is named at the start as damaged (reinstalling mends it) and the program runs; a
# Location.usr cut in half gives its whole records, the file as it was is kept beside it, the user
# is told once, and no blank record is written; with %APPDATA%\Zonescape holding another copy's
# files, a copy in a writable folder reads and writes its own.
source "$(dirname "$0")/lib.sh"

readonly ERROR_BOX="Error" NOTICE="Zonescape Settings"
zs_prepare_program
installed="$ZS_DATA_DIR/TimeZone.dat"
size=$(stat -c %s "$installed")

for damage in half random; do
  zs_log "case: TimeZone.dat $damage"
  case "$damage" in
    half) head -c $((size / 2)) "$installed" >"$ZS_PROGRAM_DIR/TimeZone.dat" ;;
    random) head -c "$size" /dev/urandom >"$ZS_PROGRAM_DIR/TimeZone.dat" ;;
  esac
  zs_start_app_past_box "$ERROR_BOX" "TimeZone.dat" "damaged" "Reinstalling"
  zs_close_app
done
cp "$installed" "$ZS_PROGRAM_DIR/TimeZone.dat"

# Location.usr: the installed list as the user's own, cut inside its last third.
zs_put_user_locations "$ZS_PROGRAM_DIR"
usr="$ZS_PROGRAM_DIR/Location.usr"
id_length="$(od -An -tu1 -N1 "$usr" | tr -d ' ')"
header=$((1 + id_length + 2))
records=$(( ($(stat -c %s "$usr") - header) / 88 ))
whole=$((records / 2))
head -c $((header + whole * 88 + 40)) "$usr" >"$usr.cut" && mv "$usr.cut" "$usr"
cp "$usr" "$ZS_LOG_DIR/Location.usr.damaged"
zs_start_app_past_box "$NOTICE" "Location.usr" "not whole" "$whole whole locations" "Location.usr.2"
zs_close_app
kept="$(find "$ZS_PROGRAM_DIR" -maxdepth 1 -name 'Location.usr.*.bak' | head -1)"
[[ -n "$kept" ]] || zs_fail "no copy of the damaged list beside it"
cmp -s "$kept" "$ZS_LOG_DIR/Location.usr.damaged" || zs_fail "the kept copy is not the file as it was"
count=$(od -An -tu2 -j $((1 + id_length)) -N2 "$usr" | tr -d ' ')
[[ "$count" == "$whole" ]] || zs_fail "Location.usr written with $count records, expected the $whole whole ones"
[[ $(stat -c %s "$usr") == $((header + whole * 88)) ]] || zs_fail "Location.usr is not exactly its records"
# Told once: the saved list is whole, and the next start says nothing.
zs_start_app
zs_probe list "$NOTICE" | grep -q '\.visible=1$' && zs_fail "told again about a list that is whole now"
zs_close_app

# Another copy's files in the shared fall-back and in its own: this copy's folder can be written,
# so it reads and writes its own Zonescape.ini.
fallback="$(zs_fallback_dir)"
trap 'rm -rf "$fallback"' EXIT
mkdir -p "$fallback/Other copy 12345678"
for dir in "$fallback" "$fallback/Other copy 12345678"; do
  printf '[Orientation]\r\nMagnification=77\r\n' >"$dir/Zonescape.ini"
done
printf '[Orientation]\r\nMagnification=44\r\nXOffset=300\r\nYOffset=200\r\n' >"$(zs_ini_path)"
zs_start_app
zs_close_app
zs_expect_ini Orientation Magnification 44.000000
for dir in "$fallback" "$fallback/Other copy 12345678"; do
  grep -q '^Magnification=77' <(tr -d '\r' <"$dir/Zonescape.ini") || zs_fail "another copy's $dir/Zonescape.ini was changed"
  [[ $(wc -l <"$dir/Zonescape.ini") == 2 ]] || zs_fail "another copy's $dir/Zonescape.ini was written"
done
