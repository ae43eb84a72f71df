#!/usr/bin/env bash
# Bad settings files, one prefix, one start each: the program starts with its window, one message
# at the start names every key it put back, and the file it writes at the close holds the corrected
# values (and loads without a message the next time). Files in UTF-8 with a mark, in UTF-16 and with
# CR line ends are read and written back in their own form.
source "$(dirname "$0")/lib.sh"

readonly NOTICE="Zonescape Settings"
long_face=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij

# name | settings file before the start | keys the message names ("" : no message) |
# "Section Key Value" lines expected after the close
case_names=(
  "offset -100 kept, -101 reset; zero magnification; bool 7; short colour; long face name"
  "values beyond every range"
  "text magnification; font height 0 leaves the other font keys unread and unwritten"
)
case_inis=(
"[View]
UseShading=7
[Colour]
WaterColour=ff
[Orientation]
XOffset=-100
YOffset=-101
Magnification=0
[TextFont]
Height=-13
Weight=0700
FaceName=$long_face"
"[View]
NightShadePercentage=-5
DayShadePercentage=1e308
Latitude=1000
[Colour]
WaterColour=FFFFFFFFFF
LandColour=zz
[Orientation]
Magnification=1e308
Projection=7
ViewFrom=-3
[General]
WindowLevel=99
[TextFont]
Height=-2147483648"
"[Orientation]
Magnification=abc
[TextFont]
Height=0
Weight=0700
Italic=01
FaceName=$long_face"
)
case_notices=(
  "Magnification"
  "DayShadePercentage NightShadePercentage Latitude WaterColour LandColour Magnification Projection ViewFrom WindowLevel TextFont"
  "Magnification"
)
case_expectations=(
"View UseShading 1
Colour WaterColour 0000FF
Orientation XOffset -100
Orientation YOffset 0
Orientation Magnification 33.000000
TextFont Height -13
TextFont Weight 700
TextFont FaceName ${long_face:0:31}"
"View NightShadePercentage 15.000000
View DayShadePercentage 85.000000
View Latitude -34.930000
Colour WaterColour FF0000
Colour LandColour 00C800
Orientation Magnification 33.000000
Orientation Projection 1
Orientation ViewFrom 1
General WindowLevel 2
TextFont Height 0"
"Orientation Magnification 33.000000
TextFont Height 0
TextFont Weight 0700
TextFont Italic 01
TextFont FaceName $long_face"
)

start_expecting() {
  local keys="$1"
  if [[ -z "$keys" ]]; then
    zs_start_app
  else
    # shellcheck disable=SC2086  # one word per key
    zs_start_app_past_box "$NOTICE" $keys
  fi
}

for i in "${!case_names[@]}"; do
  zs_log "case: ${case_names[$i]}"
  rm -f "$(zs_ini_path)" "$ZS_PROGRAM_DIR/Location.usr"
  printf '%s\n' "${case_inis[$i]}" | zs_put_ini
  start_expecting "${case_notices[$i]}"
  zs_close_app
  while read -r section key value; do
    zs_expect_ini "$section" "$key" "$value"
  done <<<"${case_expectations[$i]}"
done

# The corrected file is what was saved: the next start says nothing.
zs_start_app
zs_probe list "$NOTICE" | grep -q '\.visible=1$' && zs_fail "a message about the settings at a start after the correction"
zs_close_app

# The encodings: each file read (its values, not the defaults, are what is written back) and written
# back in its own form, its first section kept once.
plain="[View]
DisplayEquator=0
[Orientation]
Projection=0
XOffset=300
YOffset=200"
ini="$(zs_ini_path)"
for form in utf8-mark utf16 cr; do
  zs_log "case: a settings file in $form"
  case "$form" in
    utf8-mark) { printf '\xEF\xBB\xBF'; printf '%s\n' "$plain" | sed 's/$/\r/'; } >"$ini" ;;
    utf16) printf '%s\n' "$plain" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16 >"$ini" ;;
    cr) printf '%s\n' "$plain" | tr '\n' '\r' >"$ini" ;;
  esac
  zs_start_app
  zs_close_app
  case "$form" in
    utf8-mark)
      [[ "$(head -c 3 "$ini" | od -An -tx1 | tr -d ' ')" == efbbbf ]] || zs_fail "$form: the mark is gone"
      text="$(tail -c +4 "$ini" | tr -d '\r')" ;;
    utf16)
      [[ "$(head -c 2 "$ini" | od -An -tx1 | tr -d ' ')" == fffe ]] || zs_fail "$form: not written back in UTF-16"
      text="$(iconv -f UTF-16 -t UTF-8 "$ini" | tr -d '\r')" ;;
    cr)
      [[ "$(tr -cd '\n' <"$ini" | wc -c)" == 0 ]] || zs_fail "$form: line feeds written into a file of CR line ends"
      text="$(tr '\r' '\n' <"$ini")" ;;
  esac
  [[ "$(grep -c '^\[View\]$' <<<"$text")" == 1 ]] || zs_fail "$form: [View] not exactly once: $text"
  grep -qx 'DisplayEquator=0' <<<"$text" || zs_fail "$form: the equator setting was not read: $text"
  grep -qx 'Projection=0' <<<"$text" || zs_fail "$form: the projection was not read: $text"
done
