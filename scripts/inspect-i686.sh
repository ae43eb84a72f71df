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
# The installer's library: a 32-bit DLL named setupaid.dll exporting exactly the two undecorated names.
dll="$build/src/setupaid/setupaid.dll"
if [[ -f $dll ]]; then
  dump="$(i686-w64-mingw32-objdump -p "$dll")"
  exports="$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | sed -n 's/^\s*\[ *[0-9]*\] //p' | tr '\n' ' ')"
  [[ $exports == "LaunchApp MyFindWindow " ]] || { echo "$dll exports: $exports" >&2; status=1; }
  grep -q 'Name .* setupaid.dll' <<<"$dump" || { echo "$dll is not named setupaid.dll" >&2; status=1; }
  echo "$dll: exports $exports"
else
  echo "missing $dll" >&2
  status=1
fi
exit "$status"
