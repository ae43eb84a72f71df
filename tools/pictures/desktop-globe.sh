#!/usr/bin/env bash
# Remakes docs/screenshot.png, the globe as it stands on a desktop: the frame zonescape-cli draws
# (the program's own pipeline) at a fixed moment and view, its transparent key colour laid over a
# plain desktop gradient. The help file and the README show it.
#   tools/pictures/desktop-globe.sh [path/to/zonescape-cli]   (default: build/native's)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cli="${1:-$root/build/native/src/cli/zonescape-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Night over Africa and Europe, day over Asia; no two labels meet at this size.
"$cli" render --out "$work/frame.png" --data "$root/data" --at 2026-12-15T04:15:00Z --screen 1280x800 \
  --projection globe --view 30,40 --magnification 62
convert "$work/frame.png" -transparent '#FF00FF' "$work/globe.png"
width="$(identify -format %w "$work/frame.png")"
height="$(identify -format %h "$work/frame.png")"
convert -size "$((width + 48))x$((height + 48))" gradient:'#5b7ea3-#2e4a68' "$work/globe.png" \
  -gravity center -composite -strip -depth 8 "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
