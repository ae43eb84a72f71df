#!/usr/bin/env bash
# How long one view update of the real program takes under Wine, from the command to the painted
# window: the globe and the Mercator map at full screen (Magnification 100) on a virtual screen.
#   bench/measure-updates.sh [COUNT]          (default 40 updates per projection)
# Settings (environment): ZS_MEASURE_SCREEN (one screen, e.g. 1920x1080x24; default: a full-HD
# screen, then a 4K one, 3840x2160x24, each with a display of its own), ZS_BUILD_DIR (default
# build/win64, configured with the win64 preset). Builds Zonescape.exe and zsprobe.exe there,
# runs each projection in a fresh program folder and prints the probe's figures per projection.
# With ZS_MEASURE_STAGES=1 the program also writes the time of every stage of its frames to
# stage-times.txt in its folder (it does so whenever ZS_STAGE_TIMES names a file); the median of
# each stage is printed after the totals. ZS_MEASURE_THREADS=N has the program draw its frames on N
# threads (1: no workers) instead of one per core.
set -euo pipefail
count="${1:-40}"
if [[ -z "${ZS_MEASURE_SCREEN:-}" ]]; then
  for screen in 1920x1080x24 3840x2160x24; do
    ZS_MEASURE_SCREEN="$screen" "$0" "$count"
  done
  exit 0
fi
source "$(dirname "$0")/measure_lib.sh"
work="$(cd "$(dirname "$0")/.." && pwd)/build/measure"
zs_measure_begin "$work"

echo "screen=$ZS_XVFB_SCREEN count=$count threads=${ZS_MEASURE_THREADS:-all}"
for projection in globe mercator; do
  program="$work/program-$projection"
  zs_measure_program "$program"
  value=1
  [[ "$projection" == mercator ]] && value=0
  printf '[Orientation]\r\nProjection=%s\r\nViewFrom=0\r\nMagnification=100\r\n[View]\r\nLatitude=35\r\nLongitude=139\r\n' \
    "$value" >"$program/Zonescape.ini"
  if [[ -n "${ZS_MEASURE_THREADS:-}" ]]; then
    export ZS_FRAME_THREADS="$ZS_MEASURE_THREADS"
  fi
  if [[ "${ZS_MEASURE_STAGES:-0}" == 1 ]]; then
    export ZS_STAGE_TIMES=stage-times.txt
  fi
  (cd "$program" && wine Zonescape.exe </dev/null >"$program/wine.log" 2>&1) &
  app=$!
  wine "$probe" wait Zonescape 60 </dev/null >/dev/null 2>&1
  echo "projection=$projection"
  wine "$probe" updates Zonescape "$count" </dev/null 2>&1 | tr -d '\r'
  if [[ -f "$program/stage-times.txt" ]]; then
    # One "order stage value" line per figure, sorted, then the middle value of each stage.
    tr -d '\r' <"$program/stage-times.txt" |
      awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); print i, kv[1], kv[2] } }' |
      sort -k1,1n -k3,3g |
      awk '{ n[$2]++; v[$2, n[$2]] = $3; if (!($2 in first)) { first[$2] = ++stages; name[stages] = $2 } }
           END { for (s = 1; s <= stages; s++) { k = name[s]; printf "stage.%s_ms=%s\n", k, v[k, int((n[k] + 1) / 2)] } }'
    # The frame alone (every stage but the window's shape, fit and paint), per update: its median and
    # tenth percentile, to set against the whole update's.
    tr -d '\r' <"$program/stage-times.txt" |
      awk '{ t = 0; for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] != "shape" && kv[1] != "fit" && kv[1] != "paint") t += kv[2] } print t }' |
      sort -g | awk '{ v[NR] = $1 } END { printf "frame_median_ms=%.2f\nframe_p10_ms=%.2f\n", v[int((NR + 1) / 2)], v[int(NR / 10) + 1] }'
  fi
  zs_measure_close "$app"
done
