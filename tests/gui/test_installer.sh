#!/usr/bin/env bash
# The x86-64 installer, run silently in this run's prefix: it installs into the user's own
# programs folder with the Start-menu shortcut, the Startup shortcut when asked and the current
# user's uninstall entry; the installed program starts and shows the globe; a second installation
# while it runs closes it through its Exit command (so it saves as always), keeps the Startup
# shortcut and leaves the user's Zonescape.ini and Location.usr as they were; a third with "Start
# with Windows" cleared removes the Startup shortcut; the uninstaller removes the program and the
# entry. No run leaves anything in %TEMP% (the plug-in folder with setupaid.dll included). From the
# second installation on, another program's window captioned "Zonescape" is open too: setup knows
# the program by its window class and instance mutex, so it neither waits for that window nor
# gives up because of it.
source "$(dirname "$0")/lib.sh"

[[ -n ${ZS_INSTALLER_EXE:-} && -f $ZS_INSTALLER_EXE ]] || zs_skip "the installer is not built"
readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zonescape'

# Output of a short Windows command, without carriage returns.
wine_output() {
  wine "$@" </dev/null >"$ZS_LOG_DIR/wine.out" 2>/dev/null || true
  tr -d '\r' <"$ZS_LOG_DIR/wine.out"
}

unix_path() { wine_output winepath.exe -u "$1" | tail -n 1; }

registry_value() {
  wine_output reg.exe query "$UNINSTALL_KEY" /v "$1" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

run_installer() {
  zs_wine_start "$ZS_INSTALLER_EXE" /S "$@"
  zs_wait_exit "$ZS_LAST_PID" 120
  [[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the installer ended with $ZS_EXIT_CODE"
}

install_dir="$(unix_path "$(wine_output cmd.exe /c echo %LOCALAPPDATA% | tail -n 1)\\Programs\\Zonescape")"
shortcut="$(unix_path "$(wine_output cmd.exe /c echo %APPDATA% | tail -n 1)\\Microsoft\\Windows\\Start Menu\\Programs\\Zonescape.lnk")"
startup_shortcut="$(unix_path "$(wine_output cmd.exe /c echo %APPDATA% | tail -n 1)\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\Zonescape.lnk")"
temp_dir="$(unix_path "$(wine_output cmd.exe /c echo %TEMP% | tail -n 1)")"
[[ -d $temp_dir ]] || zs_fail "no temporary folder: '$temp_dir'"

# What NSIS unpacks into %TEMP%: the installer's plug-in folder (nsXXXX.tmp, setupaid.dll in it)
# and the uninstaller's copy of itself (~nsuX.tmp).
installer_temp_files() { find "$temp_dir" -maxdepth 1 \( -iname 'ns*.tmp' -o -iname '~nsu*.tmp' \) | sort; }

# Waits up to 30 s for %TEMP% to hold nothing of ours (the uninstaller's copy ends after its work).
expect_temp_clean() {
  local left
  for _ in $(seq 1 60); do
    left="$(installer_temp_files)"
    [[ -z $left ]] && return 0
    sleep 0.5
  done
  zs_fail "$1 left in %TEMP%: $(find $left | tr '\n' ' ')"
}
[[ $install_dir == /*/Programs/Zonescape ]] || zs_fail "no per-user programs folder: '$install_dir'"
# The settings helpers read the program's folder: here the installed one.
ZS_PROGRAM_DIR="$install_dir"
# Whatever an earlier run of this test on a kept prefix left behind.
rm -rf "$install_dir" "$shortcut" "$startup_shortcut"
rm -rf $(installer_temp_files)
wine_output reg.exe delete "$UNINSTALL_KEY" /f >/dev/null

zs_log "first installation into $install_dir, started with Windows"
run_installer /STARTUP=yes
expect_temp_clean "the installer"
[[ -f $startup_shortcut ]] || zs_fail "no Startup shortcut at $startup_shortcut"
for file in Zonescape.exe TimeZone.dat Location.dat Gazetteer.dat ZoneHistory.dat PlaceZones.dat Zonescape.chm Uninstall.exe LICENSE.txt NOTICE.txt; do
  [[ -f $install_dir/$file ]] || zs_fail "not installed: $file"
done
for text in LICENSE.txt NOTICE.txt; do
  grep -qv $'\r$' "$install_dir/$text" && zs_fail "$text has lines without Windows line ends"
done
cmp -s "$install_dir/Location.dat" "$ZS_DATA_DIR/Location.dat" || zs_fail "Location.dat differs from the shipped one"
[[ -f $shortcut ]] || zs_fail "no Start-menu shortcut at $shortcut"
[[ $(registry_value DisplayName) == Zonescape ]] || zs_fail "uninstall entry: DisplayName '$(registry_value DisplayName)'"
version="$(basename "$ZS_INSTALLER_EXE" | sed -n 's/^Zonescape-\(.*\)-x64-setup\.exe$/\1/p')"
display_version="$(registry_value DisplayVersion)"
[[ -n $version && $display_version == "$version" ]] ||
  zs_fail "uninstall entry: DisplayVersion '$display_version' ($(od -c <<<"$display_version" | head -2 | tr '\n' ' ')), installer version '$version'"
[[ $(registry_value UninstallString) == *'\Uninstall.exe"' ]] || zs_fail "uninstall entry: no UninstallString"
# This build sets no home page or contact address: the entry links nowhere rather than to a
# made-up address.
[[ -z $(registry_value URLInfoAbout) && -z $(registry_value HelpLink) ]] || zs_fail "uninstall entry: links without a configured address"
[[ -n $(registry_value Publisher) && -n $(registry_value EstimatedSize) && -n $(registry_value DisplayIcon) ]] ||
  zs_fail "uninstall entry: publisher, size or icon missing"

# The user's own files, as if the program had run before: an upgrade must keep both.
printf '[Orientation]\r\nMagnification=47.000000\r\n' >"$install_dir/Zonescape.ini"
zs_put_user_locations "$install_dir"
cp "$install_dir/Location.usr" "$ZS_LOG_DIR/Location.usr"

zs_log "the installed program"
cd "$install_dir"
zs_wine_start "$install_dir/Zonescape.exe"
app_pid="$ZS_LAST_PID"
cd - >/dev/null
zs_probe wait "$ZS_CAPTION" 30 >/dev/null || zs_fail "the installed program showed no window"
zs_expect_state "$ZS_CAPTION" visible=1 layered=1
zs_start_foreign_window 600

zs_log "second installation while it runs, beside a foreign window of the same caption"
run_installer
zs_wait_exit "$app_pid" 20
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program ended with $ZS_EXIT_CODE"
zs_probe find class:ZonescapeWindow >/dev/null && zs_fail "the program still has a window"
# Saved on its way out: the whole settings file now, with the user's magnification.
zs_expect_ini Orientation Magnification 47.000000
zs_expect_ini View NightShadePercentage 15.000000
cmp -s "$install_dir/Location.usr" "$ZS_LOG_DIR/Location.usr" || zs_fail "Location.usr changed"
[[ -f $install_dir/Zonescape.exe ]] || zs_fail "the second installation left no program"
[[ -f $startup_shortcut ]] || zs_fail "a re-installation that was not asked to dropped the Startup shortcut"

zs_log "third installation, with Start with Windows cleared"
run_installer /STARTUP=no
[[ ! -e $startup_shortcut ]] || zs_fail "re-installing with Start with Windows cleared left the Startup shortcut"
[[ -f $shortcut ]] || zs_fail "the third installation dropped the Start-menu shortcut"
expect_temp_clean "the installers"

zs_log "uninstallation"
zs_wine_start "$install_dir/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for its work, not its process.
for _ in $(seq 1 600); do
  [[ ! -e $install_dir/Zonescape.exe && ! -e $install_dir/Uninstall.exe ]] && break
  sleep 0.1
done
for file in Zonescape.exe TimeZone.dat Location.dat Zonescape.chm Uninstall.exe; do
  [[ ! -e $install_dir/$file ]] || zs_fail "the uninstaller left $file"
done
[[ ! -e $shortcut ]] || zs_fail "the uninstaller left the shortcut"
for _ in $(seq 1 20); do
  [[ -z $(registry_value DisplayName) ]] && break
  sleep 0.5
done
[[ -z $(registry_value DisplayName) ]] || zs_fail "the uninstaller left the uninstall entry"
expect_temp_clean "the uninstaller"
zs_close_foreign_window
# Asked silently, it keeps the user's settings and locations.
[[ -f $install_dir/Zonescape.ini && -f $install_dir/Location.usr ]] || zs_fail "a silent uninstall deleted the user's files"
rm -rf "$install_dir"
