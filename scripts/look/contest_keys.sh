#!/usr/bin/env bash
# Types a short contest into a running Vardex window with real keys (xdotool, on $DISPLAY): the
# own station, three QSOs at fixed times, the log saved as LOG/contest.log, the data sheet's name
# and dates, the results, the report saved as REPORT/contest.edi. The same keys give the same
# files from every build of the program. SHOTS, when set, is a folder for a screenshot per step.
#   contest_keys.sh prepare ROOT   the root folder's SYSTEM before the program starts: Hungarian,
#                                  a DXCC list of three entries
#   contest_keys.sh type           types into the program's window
set -euo pipefail
if [ "${1:-}" = prepare ]; then
  mkdir -p "$2/SYSTEM"
  printf 'hu\r\n' >"$2/SYSTEM/language.txt"
  printf '%s\r\n' "230,DL,Germany,EU,CQ 14 ITU 28,,51.0N 10.0E" "239,HA,Hungary,EU,CQ 15 ITU 28,,47.1N 19.4E" \
    "206,OE,Austria,EU,CQ 15 ITU 28,,47.3N 13.3E" >"$2/SYSTEM/dxcc_list.txt"
  exit 0
fi
window=$(xdotool search --sync --name '^Vardex by Korlin$' | head -n 1)
pause() { sleep "${VARDEX_KEY_PAUSE:-0.7}"; }
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/$1.png"; fi; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
type_text() { xdotool type --delay 40 "$1"; }

xdotool windowfocus --sync "$window" 2>/dev/null || true
pause
shot 0-start
# The own station: callsign, locator, operator, the first sex.
click 123 66
type_text HG5ABC
xdotool key Tab
type_text JN97MM
xdotool key Tab
type_text "KOVACS PETER"
xdotool key Tab Down
pause
xdotool key alt+l
pause
# The mode, once; each QSO's time typed from the masked field's start.
xdotool key alt+m Down
for qso in "20260502140500 OE3ABC JN88NE" "20260502142000 DL1XYZ JO60LJ" "20260502143100 HA5KDR JN97KR"; do
  read -r time call locator <<<"$qso"
  click 26 135
  xdotool key Home
  type_text "$time"
  xdotool key alt+h
  type_text "$call"
  xdotool key Tab
  type_text 12
  xdotool key Tab Tab
  type_text "$locator"
  xdotool key Return
  pause
done
shot 1-log
xdotool key ctrl+s
pause
shot 2-save-dialog
type_text contest.log
pause
xdotool key Return
pause
# The data sheet.
xdotool key alt+a
pause
type_text "Tavaszi VHF"
xdotool key Tab Home
type_text 20260502
xdotool key Tab Home
type_text 20260503
pause
shot 3-data-sheet
# The results (one message to close), then the report and saving it.
xdotool key alt+j
pause
click 311 123
pause
shot 4-results-message
xdotool key Return
pause
click 428 123
pause
shot 5-report
# The save button sits a few pixels lower under Wine (its own fonts); this point is on it in both.
click 100 727
pause
type_text contest.edi
pause
xdotool key Return
pause
pause
shot 6-saved
