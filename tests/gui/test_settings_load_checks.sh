#!/usr/bin/env bash
# Values corrected while the settings load, seen in the file the program writes back on close.
source "$(dirname "$0")/lib.sh"

long_face=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij

# name | settings file before the start | "Section Key Value" lines expected after the close
case_names=(
  "offset -100 kept, -101 reset; zero magnification; bool 7; short colour; long face name"
  "offset -101 reset, -100 kept; negative magnification"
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
"[Orientation]
XOffset=-101
YOffset=-100
Magnification=-5"
"[Orientation]
Magnification=abc
[TextFont]
Height=0
Weight=0700
Italic=01
FaceName=$long_face"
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
"Orientation XOffset 0
Orientation YOffset -100
Orientation Magnification 33.000000"
"Orientation Magnification 33.000000
TextFont Height 0
TextFont Weight 0700
TextFont Italic 01
TextFont FaceName $long_face"
)

for i in "${!case_names[@]}"; do
  zs_log "case: ${case_names[$i]}"
  rm -f "$(zs_ini_path)" "$ZS_PROGRAM_DIR/Location.usr"
  printf '%s\n' "${case_inis[$i]}" | zs_put_ini
  zs_start_app
  zs_close_app
  while read -r section key value; do
    zs_expect_ini "$section" "$key" "$value"
  done <<<"${case_expectations[$i]}"
done
