#!/usr/bin/env bash
# End to end: a TKaSplitter dragged with the real mouse (xdotool) in a real X server (Xvfb), for
# each alignment. The first control must take exactly what the pointer moved away from it, and the
# bar must stay under the pointer.
# Usage: splitter_e2e.sh <ka-splitter-probe> <output folder for screenshots>
set -euo pipefail
probe=$1 out=$2
mkdir -p "$out"
failure_shot=splitter-failure.png
. "$(dirname "$0")/xserver.sh"

# drag ALIGN DX DY EXPECTED-SIZE: presses on the bar's centre, moves by (DX, DY) in 8 steps,
# releases, and checks the first panel's size and that the bar's centre moved by (DX, DY).
drag() {
  local align=$1 dx=$2 dy=$3 expected=$4
  "$probe" "$align" >"$tmp/$align.out" 2>"$tmp/$align.err" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do grep -q '^ready' "$tmp/$align.out" && break; sleep 0.1; done
  grep -q '^ready' "$tmp/$align.out" || fail "$align: the probe did not show: $(cat "$tmp/$align.err")"
  read -r _ x y < <(grep '^ready' "$tmp/$align.out")
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.2
  for i in $(seq 1 8); do
    xdotool mousemove "$((x + dx * i / 8))" "$((y + dy * i / 8))"
    sleep 0.1
  done
  sleep 0.3
  import -window root "$out/splitter-$align.png"
  xdotool mouseup 1
  sleep 0.3
  local last
  last=$(grep '^first' "$tmp/$align.out" | tail -1)
  read -r _ size _ bx by <<<"$last"
  kill "$pid" 2>/dev/null || true
  [ "$size" = "$expected" ] || fail "$align: the first panel is $size pixels, expected $expected (${last:-no resize})"
  [ "$bx" = "$((x + dx))" ] && [ "$by" = "$((y + dy))" ] ||
    fail "$align: the bar is at $bx,$by, the pointer at $((x + dx)),$((y + dy))"
  echo "$align: first panel $size pixels, the bar under the pointer"
}

# The first panel (100 pixels) grows as the pointer moves away from it, by the pointer's move.
drag top 0 40 140
drag bottom 0 -40 140
drag left 40 0 140
drag right -40 0 140
# And shrinks the other way.
drag bottom 0 30 70
drag right 30 0 70
echo "splitter end to end: the bar follows the pointer for every alignment; screenshots in $out"
