#!/usr/bin/env bash
# The console's processor use while an operator leaves it running, read from /proc (the time every
# thread of the process spent on a processor) under a private Xvfb, against the virtual scoreboard
# on Com 1. Three periods per run, each PERIOD seconds:
#   busy     ten busy lines (PC Time, Count-up, Test, DEMO), started, the DEMO tab of line 9 shown
#   clock    stopped, the tab of a PC Time line shown: the editor preview changes once a second
#   text     stopped, the tab of a Text line shown: nothing changes
# (clock - text) per second is the cost of one preview update, as the running console pays it
# (caches cold between two updates), rather than in a loop as bench_console_preview measures it.
# Prints each run and the medians. The machine's other load adds noise: take several runs.
# Usage: bench/console_cpu.sh [build]     (RUNS=3 PERIOD=30 by default; SHOTS=dir keeps a
# screenshot of each busy console)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-3}
period=${PERIOD:-30}
console="$build/console/scoreboard-console"
board="$build/tools/virtual-scoreboard/virtual-scoreboard"
for exe in "$console" "$board"; do
  [ -x "$exe" ] || { echo "console_cpu: $exe is missing; build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "console_cpu: $tool is missing" >&2; exit 1; }
done

. "$(dirname "$0")/../tests/e2e/xserver.sh"
out=$tmp

# Nanoseconds the process's threads have run so far.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

# Percent of one core the process used over `period` seconds.
measure() {
  local pid=$1 a b t0 t1
  a=$(cpu_ns "$pid")
  t0=$(date +%s%N)
  sleep "$period"
  b=$(cpu_ns "$pid")
  t1=$(date +%s%N)
  awk -v d=$((b - a)) -v w=$((t1 - t0)) 'BEGIN { printf "%.3f", 100 * d / w }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

one_run() {
  local run=$1
  [ "$run" -eq 1 ] || start_xserver 1024x768
  export ORVANE_PORTS_DIR="$tmp/ports" XDG_RUNTIME_DIR="$tmp"
  rm -rf "$ORVANE_PORTS_DIR" "$tmp/frames.jsonl"
  mkdir -p "$ORVANE_PORTS_DIR"
  "$board" --headless --port 1 --stats 0 --log "$tmp/frames.jsonl" 2>"$tmp/board.log" &
  local vsb=$!
  pids+=("$vsb")
  for _ in $(seq 100); do grep -q '"kind":"ready"' "$tmp/frames.jsonl" 2>/dev/null && break; sleep 0.1; done
  "$console" 2>"$tmp/console.log" &
  local pid=$!
  pids+=("$pid")
  local win
  win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Orvane Scoreboard LX7-40$' | head -1)
  sleep 0.5
  click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
  key() { xdotool key --delay 60 "$@"; sleep 0.3; }
  # Com 1, then the line types: the tab control takes the focus on a click on its first tab and
  # the arrows step; the type selector drops down below itself.
  click 98 26
  key Down Return
  local types=(1 2 5 6 1 2 5 6 1 6) line
  for line in $(seq 0 9); do
    click 44 58
    [ "$line" -gt 0 ] && key $(printf 'Right %.0s' $(seq "$line"))
    click 108 103
    key $(printf 'Down %.0s' $(seq "${types[$line]}")) Return
  done
  click 61 156  # START
  xdotool mousemove 1020 760
  sleep 2
  [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/console-cpu-busy-$run.png"
  local f0 f1 busy text clock
  f0=$(grep -c '"kind":"display"' "$tmp/frames.jsonl" || true)
  busy=$(measure "$pid")
  f1=$(grep -c '"kind":"display"' "$tmp/frames.jsonl" || true)
  click 61 156  # STOP
  click 44 58   # line 0, a PC Time line
  xdotool mousemove 1020 760
  sleep 2
  clock=$(measure "$pid")
  click 108 103
  key Home Return  # line 0 becomes a Text line
  xdotool mousemove 1020 760
  sleep 2
  text=$(measure "$pid")
  local per_update
  per_update=$(awk -v c="$clock" -v t="$text" 'BEGIN { printf "%.3f", (c - t) / 100 * 1000 }')
  printf 'run %d: busy %s %%  (%s frames/s)   stopped on Text %s %%   stopped on PC Time %s %%   => %s ms a preview update\n' \
    "$run" "$busy" "$(awk -v n=$((f1 - f0)) -v s="$period" 'BEGIN { printf "%.1f", n / s }')" "$text" "$clock" "$per_update"
  echo "$busy $text $clock $per_update" >>"$tmp/results"
  kill "$pid" "$vsb" 2>/dev/null || true
  wait "$pid" "$vsb" 2>/dev/null || true
}

echo "console CPU, percent of one core over $period s, $runs runs ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
for run in $(seq "$runs"); do one_run "$run"; done
printf 'median: busy %s %%   stopped on Text %s %%   stopped on PC Time %s %%   preview update %s ms\n' \
  "$(cut -d' ' -f1 "$tmp/results" | median)" "$(cut -d' ' -f2 "$tmp/results" | median)" \
  "$(cut -d' ' -f3 "$tmp/results" | median)" "$(cut -d' ' -f4 "$tmp/results" | median)"
