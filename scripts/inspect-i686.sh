#!/usr/bin/env bash
# Checks what can be checked of the i686 build without running it: 32-bit PE images (the program,
# the CLI and the installer) that import only system DLLs, and only functions every supported
# Windows has.
set -euo pipefail
build="${1:-build/win32}"
system_dlls='^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|advapi32|ole32|msvcrt|version)\.dll$'
shopt -s nocasematch nullglob
status=0
installers=("$build"/installer/Zonescape-*-x86-setup.exe)
((${#installers[@]})) || installers=("$build/installer/Zonescape-x86-setup.exe")
for image in "$build/src/app/Zonescape.exe" "$build/src/cli/zonescape-cli.exe" "${installers[@]}"; do
  [[ -f $image ]] || { echo "missing $image" >&2; status=1; continue; }
  format="$(i686-w64-mingw32-objdump -f "$image" | sed -n 's/.*file format //p')"
  [[ $format == pei-i386 ]] || { echo "$image: $format, not pei-i386" >&2; status=1; }
  foreign=0
  while read -r dll; do
    [[ $dll =~ $system_dlls ]] || { echo "$image imports $dll" >&2; foreign=1; }
  done < <(i686-w64-mingw32-objdump -p "$image" | sed -n 's/^\s*DLL Name: //p')
  ((foreign)) && status=1 || echo "$image: $format, imports only system DLLs"
done
shopt -u nocasematch nullglob
# Nothing newer than the oldest Windows they are for (the DPI functions are looked up at run time).
"$(dirname "$0")/check-imports.sh" i686-w64-mingw32-objdump "$build/src/app/Zonescape.exe" "$build/src/cli/zonescape-cli.exe" \
  "$build/src/setupaid/setupaid.dll" ||
  status=1
# The installer's library: a 32-bit DLL named setupaid.dll exporting exactly its four undecorated
# names (the first two in their first form, the wide launch and the program-window lookup).
dll="$build/src/setupaid/setupaid.dll"
if [[ -f $dll ]]; then
  dump="$(i686-w64-mingw32-objdump -p "$dll")"
  exports="$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | sed -n 's/^\s*\[ *[0-9]*\] //p' | tr '\n' ' ')"
  [[ $exports == "FindProgramWindow LaunchApp LaunchAppW MyFindWindow " ]] || { echo "$dll exports: $exports" >&2; status=1; }
  grep -q 'Name .* setupaid.dll' <<<"$dump" || { echo "$dll is not named setupaid.dll" >&2; status=1; }
  echo "$dll: exports $exports"
else
  echo "missing $dll" >&2
  status=1
fi
exit "$status"
