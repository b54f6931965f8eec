#!/usr/bin/env bash
# The instructions the running console executes (Valgrind's callgrind count, every thread), which
# other load on the machine does not disturb as it does processor time: per second stopped on a
# Text tab (the 50 ms tick alone), and per second stopped on a PC Time tab, whose difference is
# what a PC Time preview costs a second (one new text in the editor and its repaint, and the time
# formatted again by each of the twenty ticks). Under a private Xvfb; takes about a minute.
# Usage: bench/console_instructions.sh [build]     (PERIOD=20 seconds per state by default)
set -euo pipefail
build=${1:-build}
period=${PERIOD:-20}
console="$build/console/scoreboard-console"
[ -x "$console" ] || { echo "console_instructions: $console is missing; build first" >&2; exit 1; }
for tool in Xvfb xdotool valgrind callgrind_control callgrind_annotate; do
  command -v "$tool" >/dev/null || { echo "console_instructions: $tool is missing" >&2; exit 1; }
done

. "$(dirname "$0")/../tests/e2e/xserver.sh"
out=$tmp
export ORVANE_PORTS_DIR="$tmp"
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$tmp/cg.%p" "$console" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
win=$(timeout 90 xdotool search --sync --onlyvisible --name '^Orvane Scoreboard LX7-40$' | head -1)
sleep 3

# Instructions over the period, counted from the dumps callgrind writes.
count() {
  callgrind_control -z "$pid" >/dev/null 2>&1
  callgrind_control -i on "$pid" >/dev/null 2>&1
  sleep "$period"
  callgrind_control -i off "$pid" >/dev/null 2>&1
  callgrind_control -d "$pid" >/dev/null 2>&1
  sleep 1
  local dump
  dump=$(ls -t "$tmp"/cg.* | head -1)
  callgrind_annotate "$dump" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
  rm -f "$dump"
}

xdotool mousemove 1020 760
sleep 1
text=$(count)
# The type selector's second item, PC Time: the preview shows the time of day.
xdotool mousemove --window "$win" 108 103 click 1
sleep 2
xdotool key --delay 200 Down Return
xdotool mousemove 1020 760
sleep 3
clock=$(count)
awk -v t="$text" -v c="$clock" -v s="$period" 'BEGIN {
  printf "console instructions: stopped on Text %.0f a second (%.0f a tick); on PC Time %.0f a second: %.0f a second for the preview\n",
    t / s, t / s / 20, c / s, (c - t) / s }'
