#!/usr/bin/env bash
# End to end: the real console in a real X server (Xvfb), driven with xdotool like an operator,
# writing over a pseudo-terminal to the virtual scoreboard, whose JSON log shows what arrived.
# Usage: console_e2e.sh <console> <virtual-scoreboard> <output folder for screenshots> <close-window>
set -euo pipefail
console=$1 board=$2 out=$3 close_window=$4
mkdir -p "$out"
on_failure() {
  echo "--- frames received:" >&2
  cat "$tmp/frames.jsonl" >&2 || true
}
# A private X server, and a port folder of our own.
. "$(dirname "$0")/xserver.sh"
export ORVANE_PORTS_DIR="$tmp/ports"
mkdir -p "$ORVANE_PORTS_DIR"

"$board" --headless --port 1 --stats 0 --log "$tmp/frames.jsonl" 2>"$tmp/board.log" &
pids+=($!)
for _ in $(seq 100); do grep -q '"kind":"ready"' "$tmp/frames.jsonl" 2>/dev/null && break; sleep 0.1; done
grep -q '"kind":"ready"' "$tmp/frames.jsonl" || fail "the virtual scoreboard did not get ready"

"$console" 2>"$tmp/console.log" &
console_pid=$!
pids+=("$console_pid")
win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Orvane Scoreboard LX7-40$' | head -1) ||
  fail "the console window did not appear: $(cat "$tmp/console.log")"
sleep 0.5

# Positions in the window's client area, from its layout.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
# Waits until the log has a line matching the pattern (grep -E).
wait_for() {
  local pattern=$1 what=$2
  for _ in $(seq "${3:-50}"); do grep -Eq "$pattern" "$tmp/frames.jsonl" && return 0; sleep 0.1; done
  fail "$what"
}
frames_of_line() { grep -E "\"kind\":\"display\".*\"line\":$1," "$tmp/frames.jsonl" || true; }

# Port: "Com 1" is the item after "Aucun".
click 98 26
key Down Return
# Line 2: the tab control takes the focus on a click on its first tab, then the arrows step.
click 44 58
key Right Right
# Type HELLO into the editor and start.
click 237 104
xdotool type --delay 60 HELLO
sleep 0.3
click 61 156
wait_for '"bytes":"02 32 33 48 45 4C 4C 4F 20 20 20 0A"' "line 2 did not show HELLO at High luminosity"
import -window root "$out/console-hello.png"

# Line 2 becomes a PC Time line: the type selector's second item. The clock arrives once a second.
click 108 103
key Down Return
sleep 3.5
clock=$(frames_of_line 2 | grep -E '"text":"[0-9 ]{2}:[0-9]{2}:[0-9]{2}"' || true)
count=$(printf '%s' "$clock" | grep -c . || true)
distinct=$(printf '%s\n' "$clock" | grep -o '"text":"[^"]*"' | sort -u | grep -c . || true)
[ "$count" -ge 2 ] && [ "$count" -le 5 ] || fail "expected a clock frame every second on line 2, got $count in 3.5 s"
[ "$distinct" -eq "$count" ] || fail "a clock second was sent twice on line 2"

# Program a line: confirm (Oui is left of the focused Non), then enter 5.
before=$(frames_of_line 2 | grep -c . || true)
click 416 156
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^scoreboard-console$' | head -1) ||
  fail "the question did not appear"
sleep 1.2
import -window root "$out/console-question.png"
key shift+Tab Return
# The input box: the console's next window besides the main one and the question.
input=
for _ in $(seq 100); do
  input=$(xdotool search --onlyvisible --classname '^scoreboard-console$' 2>/dev/null |
    grep -vx -e "$win" -e "$dialog" | head -1 || true)
  [ -n "$input" ] && break
  sleep 0.1
done
[ -n "$input" ] || fail "the input box did not appear"
sleep 0.5
xdotool type --delay 60 5
key Return
wait_for '"bytes":"02 A0 33 6C 69 6E 65 20 20 35 20 0A"' "the line-number frame for 5 did not arrive"
after=$(frames_of_line 2 | grep -c . || true)
[ "$after" -gt "$before" ] || fail "the refresh stopped while the dialogs were open"

# Closing the window (as a window manager's close box does) ends the program normally.
"$close_window" "$win" || fail "could not ask the window to close"
for _ in $(seq 100); do kill -0 "$console_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$console_pid" 2>/dev/null && fail "the console did not end when its window was closed"
status=0
wait "$console_pid" || status=$?
[ "$status" -eq 0 ] || fail "the console ended with status $status: $(cat "$tmp/console.log")"

echo "console end to end: HELLO, clock, line number 5 all arrived, closing ended it; screenshots in $out"
