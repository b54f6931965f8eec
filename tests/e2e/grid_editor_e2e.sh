#!/usr/bin/env bash
# End to end: a string grid's text and numeric cell editors played with the real mouse and
# keyboard (xdotool) in a real X server (Xvfb). Each column is filled from its first row with
# Enter, Down and Page Down and left with Escape; the stored values, the saves left out for an
# unchanged number, and the repaint of every saved cell are checked in what the probe prints.
# Usage: grid_editor_e2e.sh <ka-grid-editor-probe> <output folder for screenshots>
set -euo pipefail
probe=$1 out=$2
mkdir -p "$out"
failure_shot=grid-editor-failure.png
. "$(dirname "$0")/xserver.sh"
on_failure() { echo "--- probe output:" >&2; cat "$tmp/probe.out" "$tmp/probe.err" >&2; }

"$probe" >"$tmp/probe.out" 2>"$tmp/probe.err" &
pids+=($!)
for _ in $(seq 100); do grep -q '^ready' "$tmp/probe.out" && break; sleep 0.1; done
grep -q '^ready' "$tmp/probe.out" || fail "the probe did not show"
read -r _ nx ny cx cy _ < <(grep '^ready' "$tmp/probe.out")

# Waits until the probe printed LINE.
expect() {
  for _ in $(seq 50); do grep -qxF "$1" "$tmp/probe.out" && return; sleep 0.1; done
  fail "no \"$1\""
}
type_and() {  # TEXT KEY: types TEXT in the open editor, then presses KEY
  xdotool type --delay 30 "$1"
  xdotool key "$2"
  sleep 0.2
}

xdotool mousemove "$nx" "$ny" click 1
expect "load 2 1"
type_and Albatros Return   # row 1, then the editor opens on row 2
type_and Kestrel Down      # row 2, then 3
type_and Osprey Next       # row 3, then Page Down to 8
xdotool type --delay 30 Heron
sleep 0.3
import -window root "$out/grid-editor-open.png"
xdotool key Escape         # saved, back to the grid
expect "save 2 8 Heron"

xdotool mousemove "$cx" "$cy" click 1
expect "load 3 1"
type_and 42 Return         # row 1, then 2
xdotool key Down           # row 2 left unchanged: no save
sleep 0.2
type_and 7 Next            # row 3, then 8
type_and 1500 Escape       # row 8
expect "save 3 8 1500"
sleep 0.5
import -window root "$out/grid-editor.png"

# The value stored last in each cell. (The text editor also saves a row it passes through, with
# the value just loaded: the grid's cell event opens it there before the key opens it again.)
stored=$(awk '/^save/ { v = $4; for (i = 5; i <= NF; i++) v = v " " $i; last[$2 " " $3] = v }
  END { for (c in last) if (last[c] != "") print c " " last[c] }' "$tmp/probe.out" | sort | tr '\n' ';')
want="2 1 Albatros;2 2 Kestrel;2 3 Osprey;2 8 Heron;3 1 42;3 3 7;3 8 1500;"
[ "$stored" = "$want" ] || fail "the cells hold: $stored"
! grep -q '^save 3 2' "$tmp/probe.out" || fail "the unchanged number of row 2 was saved"
for cell in "2 1 Albatros" "2 2 Kestrel" "2 3 Osprey" "2 8 Heron" "3 1 42" "3 3 7" "3 8 1500"; do
  # The save comes first, the repaint of the stored value after it.
  awk -v s="save $cell" -v p="painted $cell" '$0 == s { saved = 1 } saved && $0 == p { ok = 1 } END { exit !ok }' \
    "$tmp/probe.out" || fail "cell $cell was not painted after its save"
done
for load in "load 2 2" "load 2 3" "load 2 8" "load 3 2" "load 3 3" "load 3 8"; do
  grep -qxF "$load" "$tmp/probe.out" || fail "the editor did not open with \"$load\""
done
echo "grid editors end to end: two columns filled with Enter, Down, Page Down and Escape; screenshots in $out"
