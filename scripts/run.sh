#!/usr/bin/env bash
# Starts the virtual scoreboard on Com 1 and the console beside it; closing the console ends both.
# The board takes the bytes at the pace of a real 9600-baud line, so it shows what real displays
# would; PACE=0 (make run PACE=0) lets it take them as fast as they come.
set -euo pipefail
build=${1:-build}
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
"$board" --port 1 "${pace[@]}" 2>"$log" &
board_pid=$!
console_pid=
stop_board() {
  [ -n "$console_pid" ] && kill "$console_pid" 2>/dev/null || true
  kill "$board_pid" 2>/dev/null || true
  wait "$board_pid" 2>/dev/null || true
  rm -f "$log"
}
trap stop_board EXIT
trap 'exit 130' INT TERM HUP

# The board prints where Com1 leads once its link is in place.
for _ in $(seq 100); do
  grep -q ' is /dev/' "$log" && break
  if ! kill -0 "$board_pid" 2>/dev/null; then
    cat "$log" >&2
    echo "run: the virtual scoreboard did not start (is Com1 already linked to a device? see above)." >&2
    exit 1
  fi
  sleep 0.1
done
cat "$log" >&2
echo "run: choose \"Com 1\" in the console's port selector to drive the virtual scoreboard." >&2
# In the background, so that a signal reaches the trap at once.
"$console" &
console_pid=$!
wait "$console_pid"
