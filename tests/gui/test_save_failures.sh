#!/usr/bin/env bash
# Saving never loses silently. With the program's folder on a full disk (a small tmpfs filled up)
# and mounted read-only, the end of the program saves the settings and the user's list of cities in
# this copy's own fall-back folder (inside %APPDATA%\Zonescape) and says once why and where; the
# files in the program's folder stay as they were; the next start reads them from there and ends
# without a word.
# Mounting needs root (the test command runs as root).
source "$(dirname "$0")/lib.sh"

readonly NOTICE="Zonescape Settings" MESSAGE_OK=1
((EUID == 0)) || zs_skip "mounting a folder needs root"
fallback="$(zs_fallback_dir)"
rm -rf "$fallback"
ZS_AT_EXIT+=("rm -rf '$fallback'")

fill_up() { dd if=/dev/zero of="$ZS_PROGRAM_DIR/filler" bs=4k status=none 2>/dev/null || true; }

# save_case KIND REASON MOUNT...: the program folder prepared, then mounted by the commands given.
save_case() {
  local kind="$1" reason="$2"
  shift 2
  zs_log "$kind"
  zs_prepare_program
  printf '%s\n' "[Orientation]" "Magnification=40.000000" | zs_put_ini
  zs_put_user_locations "$ZS_PROGRAM_DIR"
  local ini usr ini_before usr_before
  ini="$(zs_ini_path)" usr="$ZS_PROGRAM_DIR/Location.usr"
  ini_before="$(md5sum <"$ini")" usr_before="$(md5sum <"$usr")"
  "$@"
  ZS_AT_EXIT+=("umount '$ZS_PROGRAM_DIR' 2>/dev/null")

  zs_start_app
  zs_send "$ZS_CAPTION" "$WM_COMMAND" "$ID_MAGNIFY_UP" 0
  local rect
  rect="$(zs_state_value "$ZS_CAPTION" rect)"
  zs_post "$ZS_CAPTION" "$WM_CLOSE" 0 0
  zs_probe wait "$NOTICE" 20 >/dev/null || zs_fail "$kind: no message at the end$(_zs_probe_context)"
  local said
  said="$(zs_probe state "$NOTICE")"
  grep -qF "$reason" <<<"$said" || zs_fail "$kind: the message does not say '$reason': $said"
  grep -qF "$(basename "$ZS_PROGRAM_DIR")" <<<"$said" || zs_fail "$kind: the message does not name the folder: $said"
  # The probe doubles each backslash of a text.
  grep -qF 'AppData\\Roaming\\Zonescape' <<<"$said" || zs_fail "$kind: the message does not say where: $said"
  zs_probe click "$NOTICE" "$MESSAGE_OK" >/dev/null
  zs_wait_exit "$ZS_APP_PID" 15
  local own
  own="$(find "$fallback" -mindepth 1 -maxdepth 1 -type d | head -1)"
  [[ -n "$own" && "$(basename "$own")" == "$(basename "$ZS_PROGRAM_DIR") "* ]] ||
    zs_fail "$kind: no fall-back folder of this copy's own in $fallback"
  [[ "$(md5sum <"$ini")" == "$ini_before" ]] || zs_fail "$kind: the settings in the program's folder changed"
  [[ "$(md5sum <"$usr")" == "$usr_before" ]] || zs_fail "$kind: Location.usr in the program's folder changed"
  [[ "$(md5sum <"$own/Location.usr")" == "$usr_before" ]] || zs_fail "$kind: the user's list is not in $own"
  grep -q '^Magnification=40.000000' "$own/Zonescape.ini" && zs_fail "$kind: the new magnification was not saved"

  # The next start reads them from the user's folder, and its end saves there without a word.
  zs_start_app
  [[ "$(zs_state_value "$ZS_CAPTION" rect)" == "$rect" ]] ||
    zs_fail "$kind: the window came back at $(zs_state_value "$ZS_CAPTION" rect), not $rect"
  zs_close_app
  [[ $ZS_EXIT_CODE == 0 ]] || zs_fail "$kind: the program ended with $ZS_EXIT_CODE"
  umount "$ZS_PROGRAM_DIR"
  rm -rf "${ZS_PROGRAM_DIR:?}"/* "$fallback"
}

on_full_disk() {
  local kb
  kb=$(($(du -sk "$ZS_PROGRAM_DIR" | cut -f1) + 256))
  mkdir -p "$ZS_LOG_DIR/full"
  cp -a "$ZS_PROGRAM_DIR/." "$ZS_LOG_DIR/full/"
  mount -t tmpfs -o size="${kb}k" zs-full-disk "$ZS_PROGRAM_DIR"
  cp -a "$ZS_LOG_DIR/full/." "$ZS_PROGRAM_DIR/"
  fill_up
}

read_only() {
  mount --bind "$ZS_PROGRAM_DIR" "$ZS_PROGRAM_DIR"
  mount -o remount,bind,ro "$ZS_PROGRAM_DIR"
}

save_case "full disk" "the disk is full" on_full_disk
save_case "read-only folder" "cannot be written to" read_only
