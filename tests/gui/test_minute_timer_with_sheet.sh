#!/usr/bin/env bash
# While the settings sheet is open the minute timer draws nothing (a redraw under the sheet would
# rebuild the picture from settings the user is still editing); once the sheet is gone the next
# minute is drawn again. Every frame the program draws appends a line to the file ZS_STAGE_TIMES
# names, so the lines count the frames.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

export ZS_STAGE_TIMES=frames.txt
frames_file="$ZS_PROGRAM_DIR/$ZS_STAGE_TIMES"
frames() { if [[ -f "$frames_file" ]]; then wc -l <"$frames_file"; else echo 0; fi; }
more_frames_than() { (($(frames) > $1)); }
# Sleeps until two seconds past the next minute: the one-second timer has then seen the change.
sleep_past_next_minute() { sleep $((62 - 10#$(date -u +%S))); }

zs_start_app
zs_wait_until 30 "the first frame counted" more_frames_than 0

# The sheet opens well inside a minute: a frame of a minute that began just before it would still
# be on its way to the screen (a frame is counted once painted) and be counted as drawn under it.
in_mid_minute() { local second=$((10#$(date -u +%S))); ((second >= 5 && second <= 45)); }
zs_wait_until 20 "a moment in the middle of a minute" in_mid_minute
zs_open_sheet
opened=$(frames)
sleep_past_next_minute
zs_expect_state "$ZS_SHEET" visible=1
(($(frames) == opened)) || zs_fail "the minute timer drew $(($(frames) - opened)) frames under the open sheet"

zs_close_sheet "$IDCANCEL"
closed=$(frames)
zs_wait_until 65 "a frame for the next minute once the sheet is closed" more_frames_than "$closed"
zs_close_app
