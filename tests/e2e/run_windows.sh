#!/usr/bin/env bash
# `make run` as a user meets it, on a 1024x768 and on a 1280x800 screen: the virtual scoreboard and
# the console both lie inside the screen and neither covers the other; the port chosen is offered;
# the terminal shows the two start lines and nothing else; closing the console ends both. A port
# the console does not offer is refused.
# Usage: run_windows.sh <scripts/run.sh> <build folder> <close-window> <output folder>
set -euo pipefail
run=$1 build=$2 close_window=$3 out=$4
mkdir -p "$out"
failure_shot=run-failure.png
. "$(dirname "$0")/xserver.sh"

for bad in 0 25 x 1x; do
  status=0
  "$run" "$build" "$bad" 2>"$tmp/bad.log" || status=$?
  [ "$status" -eq 2 ] && grep -q "1-24" "$tmp/bad.log" || fail "port \"$bad\" was not refused: $(cat "$tmp/bad.log")"
done

# One screen: run.sh on port $2, the windows measured, then the console closed.
screen() {
  local size=$1 port=$2
  start_xserver "$size"
  unset XDG_RUNTIME_DIR
  export ORVANE_PORTS_DIR="$tmp/ports"
  mkdir -p "$ORVANE_PORTS_DIR"

  "$run" "$build" "$port" 2>"$tmp/terminal.log" &
  local runner=$!
  pids+=("$runner")
  local console board
  console=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvane Scoreboard LX7-40$' | head -1) ||
    fail "$size: the console did not appear: $(cat "$tmp/terminal.log")"
  board=$(timeout 20 xdotool search --sync --onlyvisible --name "^Virtual scoreboard - Com$port\$" | head -1) ||
    fail "$size: the virtual scoreboard did not appear as Com$port: $(cat "$tmp/terminal.log")"
  sleep 1
  import -window root "$out/run-$size.png"
  local W=${size%x*} H=${size#*x}
  geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $((X + WIDTH)) $((Y + HEIGHT))"
  }
  read -r cl ct cr cb <<<"$(geometry "$console")"
  read -r bl bt br bb <<<"$(geometry "$board")"
  for box in "console $cl $ct $cr $cb" "scoreboard $bl $bt $br $bb"; do
    read -r name l t r b <<<"$box"
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$W" ] && [ "$b" -le "$H" ] ||
      fail "$size: the $name ($l,$t)-($r,$b) does not fit the screen"
  done
  [ "$br" -le "$cl" ] || [ "$cr" -le "$bl" ] || [ "$bb" -le "$ct" ] || [ "$cb" -le "$bt" ] ||
    fail "$size: the scoreboard ($bl,$bt)-($br,$bb) and the console ($cl,$ct)-($cr,$cb) overlap"
  [ -L "$ORVANE_PORTS_DIR/com$port" ] || fail "$size: no link com$port"

  "$close_window" "$console" || fail "$size: could not ask the console to close"
  local status=0
  for _ in $(seq 100); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
  wait "$runner" || status=$?
  [ "$status" -eq 0 ] || fail "$size: run ended with status $status: $(cat "$tmp/terminal.log")"
  [ ! -e "$ORVANE_PORTS_DIR/com$port" ] || fail "$size: the link com$port was left behind"
  # The terminal: where the port leads and which one to choose, nothing else.
  local lines
  lines=$(grep -c . "$tmp/terminal.log" || true)
  grep -q "^virtual-scoreboard: Com$port is /dev/" "$tmp/terminal.log" &&
    grep -q "^run: choose \"Com $port\"" "$tmp/terminal.log" && [ "$lines" -eq 2 ] ||
    fail "$size: the terminal showed more or other than the two start lines: $(cat "$tmp/terminal.log")"
}

screen 1024x768 2
screen 1280x800 1
echo "make run: both windows fit 1024x768 and 1280x800 side by side, PORT chooses the port, a quiet start"
