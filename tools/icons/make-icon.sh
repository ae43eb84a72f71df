#!/usr/bin/env bash
# Draws the program icon (a globe with the meridian and the equator) with ImageMagick.
set -euo pipefail
out="${1:-$(dirname "$0")/../../src/resources/icons/zonescape.ico}"
convert -size 256x256 xc:none -fill '#1f5fd6' -draw 'circle 128,128 128,8' \
  -fill '#2ea043' -draw 'ellipse 95,95 45,60 0,360' -draw 'ellipse 170,160 40,55 0,360' \
  -draw 'ellipse 150,60 30,18 0,360' \
  -fill none -stroke '#ffd23f' -strokewidth 8 -draw 'line 128,8 128,248' -stroke '#ff3030' \
  -draw 'line 8,128 248,128' \
  \( -size 256x256 xc:none -fill white -draw 'circle 128,128 128,8' \) -compose DstIn -composite \
  -define icon:auto-resize=48,32,16 "$out"

# The About box picture: the same globe on a plain corner colour that the box makes transparent.
picture="${2:-$(dirname "$0")/../../src/resources/icons/about.bmp}"
convert -size 256x256 xc:'#ff00ff' -fill '#1f5fd6' -draw 'circle 128,128 128,8' \
  -fill '#2ea043' -draw 'ellipse 95,95 45,60 0,360' -draw 'ellipse 170,160 40,55 0,360' \
  -draw 'ellipse 150,60 30,18 0,360' \
  -fill none -stroke '#ffd23f' -strokewidth 8 -draw 'line 128,16 128,240' -stroke '#ff3030' \
  -draw 'line 16,128 240,128' -filter point -resize 88x88 -type truecolor BMP3:"$picture"
