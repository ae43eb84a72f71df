#!/usr/bin/env bash
# Checks that a Windows program still starts on the oldest Windows it is built for: it imports only
# from long-standing system DLLs, none of the functions later Windows added (those are looked up
# at run time, with a fall-back), and its PE header asks for no newer subsystem than 5.2 (the
# x86-64 build asks for 5.2, the i686 build for 4.0). An image that embeds a manifest (the program)
# must ask to run as the user who started it (asInvoker) and be per-monitor DPI aware on every
# Windows that knows it (PerMonitorV2, and true/pm for Windows 8.1 and the first Windows 10).
# usage: scripts/check-imports.sh OBJDUMP IMAGE...
set -euo pipefail
objdump="$1"
shift
allowed_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|version|msvcrt)\.dll$'
# Functions of Windows Vista and later that a build could pull in: the per-monitor DPI functions
# of Windows 8.1 and 10, and the few newer kernel functions the toolchain's libraries know.
newer_functions='^(GetDpiFor(Window|System|Monitor)|GetSystemMetricsForDpi|SystemParametersInfoForDpi|AdjustWindowRectExForDpi|EnableNonClientDpiScaling|SetThreadDpiAwarenessContext|SetProcessDpiAwareness(Context)?|GetAwarenessFromDpiAwarenessContext|LogicalToPhysicalPointForPerMonitorDPI|PhysicalToLogicalPointForPerMonitorDPI|GetTickCount64|GetSystemTimePreciseAsFileTime|InitializeCriticalSectionEx|InitOnceExecuteOnce|InitializeConditionVariable|SleepConditionVariable(CS|SRW)|WakeConditionVariable|WakeAllConditionVariable|InitializeSRWLock|AcquireSRWLock(Exclusive|Shared)|ReleaseSRWLock(Exclusive|Shared)|TryAcquireSRWLock(Exclusive|Shared)|GetFileInformationByHandleEx|SetFileInformationByHandle|CreateSymbolicLinkW|GetFinalPathNameByHandleW|LocaleNameToLCID|LCIDToLocaleName|GetLocaleInfoEx|CompareStringEx|LCMapStringEx|FlsAlloc|FlsGetValue|FlsSetValue|FlsFree|LoadIconWithScaleDown|LoadIconMetric|TaskDialog|TaskDialogIndirect|DwmIsCompositionEnabled|SetCoalescableTimer)$'
status=0
for image in "$@"; do
  [[ -f $image ]] || { echo "missing $image" >&2; status=1; continue; }
  dump="$("$objdump" -p "$image")"
  problems=()
  while read -r dll; do
    shopt -s nocasematch
    [[ $dll =~ $allowed_dlls ]] || problems+=("imports $dll")
    shopt -u nocasematch
  done < <(sed -n 's/^\s*DLL Name: //p' <<<"$dump")
  # The import tables list each function as "hint name" under its DLL (or "<none> name").
  while read -r function; do
    [[ $function =~ $newer_functions ]] && problems+=("imports $function, newer than the oldest Windows it is for")
  done < <(awk '/^[ \t]*DLL Name:/ { in_dll = 1; next } in_dll && /^[ \t]*$/ { in_dll = 0 }
    in_dll && NF >= 2 && $1 ~ /^([0-9a-f]+|<none>)$/ { print $NF }' <<<"$dump")
  major="$(sed -n 's/^MajorSubsystemVersion\s*//p' <<<"$dump")"
  minor="$(sed -n 's/^MinorSubsystemVersion\s*//p' <<<"$dump")"
  ((major < 5 || (major == 5 && minor <= 2))) || problems+=("asks for subsystem $major.$minor, newer than 5.2")
  # The manifest resource is stored as its UTF-8 text: read it straight from the file.
  manifest="$(LC_ALL=C tr -c '[:print:]' '\n' <"$image" | sed -n '/<assembly /,/<\/assembly>/p')"
  if [[ -n $manifest ]]; then
    grep -q '<requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
      problems+=("manifest lacks requestedExecutionLevel asInvoker")
    grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$manifest" || problems+=("manifest lacks dpiAwareness PerMonitorV2")
    grep -q '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$manifest" || problems+=("manifest lacks dpiAware true/pm")
  fi
  if ((${#problems[@]})); then
    printf '%s\n' "${problems[@]/#/$image: }" >&2
    status=1
  else
    echo "$image: imports only long-standing functions of system DLLs, subsystem $major.$minor"
  fi
done
exit "$status"
