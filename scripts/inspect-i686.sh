#!/usr/bin/env bash
# Checks what can be checked of the i686 build without running it: 32-bit PE images that import
# only system DLLs.
set -euo pipefail
build="${1:-build/win32}"
system_dlls='^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|COMDLG32|ADVAPI32|OLE32|msvcrt|VERSION)\.dll$'
status=0
for image in "$build/src/app/Zonescape.exe" "$build/src/cli/zonescape-cli.exe"; do
  [[ -f $image ]] || { echo "missing $image" >&2; status=1; continue; }
  format="$(i686-w64-mingw32-objdump -f "$image" | sed -n 's/.*file format //p')"
  [[ $format == pei-i386 ]] || { echo "$image: $format, not pei-i386" >&2; status=1; }
  while read -r dll; do
    [[ $dll =~ $system_dlls ]] || { echo "$image imports $dll" >&2; status=1; }
  done < <(i686-w64-mingw32-objdump -p "$image" | sed -n 's/^\s*DLL Name: //p')
  echo "$image: $format, imports only system DLLs"
done
exit "$status"
