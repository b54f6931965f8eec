#!/usr/bin/env bash
# Starts the virtual scoreboard on Com N and the console beside it; closing the console ends both.
# Usage: scripts/run.sh [build] [N]     (N = 1-24, the ports the console offers; default 1)
# The board takes the bytes at the pace of a real 9600-baud line, so it shows what real displays
# would; PACE=0 (make run PACE=0) lets it take them as fast as they come.
set -euo pipefail
build=${1:-build}
port=${2:-1}
if ! [[ "$port" =~ ^[0-9]{1,2}$ ]] || [ $((10#$port)) -lt 1 ] || [ $((10#$port)) -gt 24 ]; then
  echo "run: the port must be a number 1-24 (the console offers Com 1 ... Com 24), not \"$port\"." >&2
  exit 2
fi
port=$((10#$port))
pace=()
[ "${PACE:-1}" = 0 ] || pace=(--pace)
console="$build/console/scoreboard-console"
board="$build/tools/virtual-scoreboard/virtual-scoreboard"
for exe in "$console" "$board"; do
  if [ ! -x "$exe" ]; then
    echo "run: $exe is missing; build first (make build)." >&2
    exit 1
  fi
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
run: there is no display to show the console on (neither DISPLAY nor WAYLAND_DISPLAY is set).
The console and the virtual scoreboard are windows: start `make run` from a desktop session, or over
ssh with X forwarding (ssh -X). To try them on a machine without a screen, run them on a virtual X
server and look at it with a VNC viewer or a screenshot:
  xvfb-run -a -s '-screen 0 1024x768x24' make run
MSG
  exit 1
fi

log=$(mktemp)
# Qt wants a private runtime folder; a session without one (a virtual X server, su) gets its own
# rather than a warning from each program.
runtime=
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR="$runtime"
fi
# The compact window at the left edge of the screen, beside the centred console.
"$board" --port "$port" --compact "${pace[@]}" 2>"$log" &
board_pid=$!
console_pid=
stop_board() {
  [ -n "$console_pid" ] && kill "$console_pid" 2>/dev/null || true
  kill "$board_pid" 2>/dev/null || true
  wait "$board_pid" 2>/dev/null || true
  rm -f "$log"
  [ -n "$runtime" ] && rm -rf "$runtime"
  true
}
trap stop_board EXIT
trap 'exit 130' INT TERM HUP

# The board prints where ComN leads once its link is in place.
for _ in $(seq 100); do
  grep -q ' is /dev/' "$log" && break
  if ! kill -0 "$board_pid" 2>/dev/null; then
    cat "$log" >&2
    echo "run: the virtual scoreboard did not start (is Com$port already linked to a device? see above)." >&2
    exit 1
  fi
  sleep 0.1
done
cat "$log" >&2
echo "run: choose \"Com $port\" in the console's port selector to drive the virtual scoreboard." >&2
# In the background, so that a signal reaches the trap at once.
"$console" &
console_pid=$!
wait "$console_pid"
