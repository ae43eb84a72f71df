#!/usr/bin/env bash
# Remakes the program's pictures from their sources: the menu, toolbar and button bitmaps and the
# Ctrl cursor from pictures.txt, the icon and the About picture from the frame renderer. Run it after
# changing either; the outputs are committed. With --preview FILE.png it also writes a sheet of
# everything enlarged, to look at.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/pictures"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZS_BUILD_TESTS=OFF -DZS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target zs-pictures -j2 >/dev/null
tool="$build/tools/pictures/zs-pictures"
mkdir -p "$root/src/resources/pictures"
"$tool" pictures "$here/pictures.txt" "$root/src/resources/pictures"
"$tool" globe "$root/src/resources/icons/zonescape.ico" "$root/src/resources/icons/about.bmp"
if [[ "${1:-}" == "--preview" && -n "${2:-}" ]]; then
  "$tool" preview "$here/pictures.txt" "$2"
fi
