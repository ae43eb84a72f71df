#!/usr/bin/env bash
# A day's step across one of London's daylight-saving transitions: the information window's time
# moves by a day and the transition's hour, as the tz data says. Whatever the date of the run, the
# nearer transition (forward or back, at most about four months away) is reached with the day
# keys: Shift+period forward, Shift+comma back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/time_lib.sh"

utc_offset_in_days() { TZ=Europe/London date -d "@$(($(date +%s) + $1 * 86400))" +%z; }

# The fewest days to the step that crosses a transition, and its direction.
days="" direction=""
for ((d = 1; d <= 200; d++)); do
  if [[ "$(utc_offset_in_days "$d")" != "$(utc_offset_in_days $((d - 1)))" ]]; then
    days=$d direction=1 key=shift+period
    break
  fi
  if [[ "$(utc_offset_in_days "-$d")" != "$(utc_offset_in_days $((1 - d)))" ]]; then
    days=$d direction=-1 key=shift+comma
    break
  fi
done
[[ -n $days ]] || zs_skip "London's tz data has no daylight-saving transition within 200 days"
zs_log "London's clocks change $days days $( ((direction > 0)) && echo ahead || echo back)"

# HH:MM of a reading as minutes of the day.
minutes_of() {
  local time="${1##* }"
  echo $((10#${time%%:*} * 60 + 10#${time##*:}))
}

zs_start_london_view
keys=()
for ((d = 1; d < days; d++)); do
  keys+=("$key")
done
((${#keys[@]} == 0)) || zs_key "$ZS_CAPTION" "${keys[@]}"
# Every step redraws: give the queued ones time.
expect_london $((direction * (days - 1) * 86400)) 60
before="$LONDON_TEXT"
zs_key "$ZS_CAPTION" "$key"
expect_london $((direction * days * 86400))
after="$LONDON_TEXT"
# A day's step moves the wall clock by the transition's hour only (give or take a minute of the
# real clock turning between the two readings).
change=$((($(minutes_of "$after") - $(minutes_of "$before") + 1440) % 1440))
((change >= 59 && change <= 61 || change >= 1379 && change <= 1381)) ||
  zs_fail "across the transition London went from '$before' to '$after', not by one hour"
zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
