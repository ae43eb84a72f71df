#!/usr/bin/env bash
# The harness itself, against the probe's stand-in window: finding, state, messages, pixels.
source "$(dirname "$0")/lib.sh"

# Long enough for the whole test on a busy machine; it is closed at the end.
zs_start_fake_instance 120
fake="$ZS_FAKE_PID" fake_log="$ZS_FAKE_LOG"

zs_probe find "$ZS_CAPTION" >/dev/null || zs_fail "find does not see the stand-in window"
if zs_probe find "No such window" >/dev/null; then zs_fail "find reports a window that does not exist"; fi
zs_expect_state "$ZS_CAPTION" visible=1 iconic=0 caption_bar=1 layered=0 layered_attributes=none \
  region=none topmost=0 owner=0 rect=600,400,840,520

# A window without a caption is named by its class (in any case, as Windows compares them); the
# stand-in has the program's own class.
zs_expect_state class:zonescapewindow caption=Zonescape rect=600,400,840,520

# Waiting on a state: met at once, met only by a window's absence, or timed out with the last state.
zs_wait_state "$ZS_CAPTION" 30 exists=1 visible=1 topmost=0
zs_wait_state "No such window" 5 exists=0
rc=0
zs_probe until "$ZS_CAPTION" 0.5 visible=1 topmost=1 >/dev/null 2>&1 || rc=$?
[[ $rc == 1 ]] || zs_fail "a state that never comes about exits with $rc, expected 1"
grep -qx 'topmost=0' <(tr -d '\r' <"$ZS_PROBE_OUT") || zs_fail "a timed-out wait does not print the last state"
rc=0
zs_probe until "$ZS_CAPTION" 1 visible >/dev/null 2>&1 || rc=$?
[[ $rc == 2 ]] || zs_fail "a condition without = exits with $rc, expected 2"

# A second stand-in cannot take the instance mutex.
rc=0
zs_probe fake-instance 1 >/dev/null || rc=$?
[[ $rc == 3 ]] || zs_fail "a second stand-in exits with $rc, expected 3"

# Messages reach the window with their numbers intact, posted or sent.
# The sent one in hexadecimal: WM_COMMAND and ID_UPDATE_NOW.
zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_SETTINGS" 0
zs_probe send "$ZS_CAPTION" 0x111 0x8009 -1 >/dev/null || zs_fail "send failed"
zs_wait_until 30 "the sent command reaching the stand-in" grep -q "^WM_COMMAND $ID_UPDATE_NOW -1" "$fake_log"
tr -d '\r' <"$fake_log" | grep -qx "WM_COMMAND $ID_SETTINGS 0" || zs_fail "posted command not received"
tr -d '\r' <"$fake_log" | grep -qx "WM_COMMAND $ID_UPDATE_NOW -1" || zs_fail "sent command not received"

# Windows and X agree on the screen: the probe's pixel equals the screenshot's. The stand-in paints
# in its own time after it shows: a point may differ until then, never after.
shot="$ZS_LOG_DIR/screen.png"
pixels_agree() {
  local point x y
  for point in "700 450" "5 5" "620 405"; do
    read -r x y <<<"$point"
    zs_screenshot "$shot"
    [[ "$(zs_screen_pixel "$x" "$y")" == "$(zs_image_pixel "$shot" "$x" "$y")" ]] || return 1
  done
}
zs_wait_until 30 "the probe's pixels equal to the screenshot's" pixels_agree

# Usage errors are told apart from windows not found.
rc=0
zs_probe post "$ZS_CAPTION" notanumber 0 0 >/dev/null 2>&1 || rc=$?
[[ $rc == 2 ]] || zs_fail "a bad message number exits with $rc, expected 2"

zs_post "$ZS_CAPTION" "$WM_CLOSE" 0 0
zs_wait_exit "$fake" 30
tr -d '\r' <"$fake_log" | grep -qx 'exit=close' || zs_fail "the stand-in did not close on WM_CLOSE"
zs_wait_state "$ZS_CAPTION" 30 exists=0

# Real keyboard input reaches the focused window; the probe reads a control's text back (W messages).
zs_wine_start notepad.exe
zs_probe wait "Untitled - Notepad" 20 >/dev/null || zs_fail "notepad did not open"
zs_key "Untitled - Notepad" shift+z s period
zs_expect_state "Untitled - Notepad" control.0.class=Edit control.0.text=Zs.
