#!/usr/bin/env bash
# The picture keeps the minute while the settings sheet is open: the sheet works on its own copy
# of the settings, so the next minute's frame is drawn under it, and the sheet stays as it was.
# Every frame the program draws appends a line to the file ZS_STAGE_TIMES names, so the lines
# count the frames.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

export ZS_STAGE_TIMES=frames.txt
frames_file="$ZS_PROGRAM_DIR/$ZS_STAGE_TIMES"
frames() { if [[ -f "$frames_file" ]]; then wc -l <"$frames_file"; else echo 0; fi; }
more_frames_than() { (($(frames) > $1)); }

zs_start_app
zs_wait_until 30 "the first frame counted" more_frames_than 0

zs_open_sheet
opened=$(frames)
zs_wait_until 65 "a frame for the next minute under the open sheet" more_frames_than "$opened"
zs_expect_state "$ZS_SHEET" visible=1

zs_close_sheet "$IDCANCEL"
zs_close_app
