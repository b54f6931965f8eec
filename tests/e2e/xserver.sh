# Sourced by the end-to-end scripts: a scratch folder ($tmp), processes to end on exit ($pids), a
# private X server ($DISPLAY), and `fail MESSAGE`, which leaves a screenshot as $out/$failure_shot
# (and runs the script's own `on_failure` when it has one) before it stops the script.
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/${failure_shot:-failure.png}" 2>/dev/null || true
  if declare -F on_failure >/dev/null; then on_failure; fi
  exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(cat "$tmp/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$tmp"
