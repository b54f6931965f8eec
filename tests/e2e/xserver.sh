# Sourced by the end-to-end scripts and the console benchmarks: a scratch folder ($tmp), processes
# to end on exit ($pids), a private X server ($DISPLAY), and `fail MESSAGE`, which leaves a
# screenshot as $out/$failure_shot (and runs the script's own `on_failure` when it has one) before
# it stops the script. `start_xserver WxH` puts another private X server of that size in place of
# the first one (1024x768).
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

start_xserver() {
  if [ -n "${xserver_pid:-}" ]; then
    kill "$xserver_pid" 2>/dev/null || true
    wait "$xserver_pid" 2>/dev/null || true
  fi
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xserver_pid=$!
  pids+=("$xserver_pid")
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=":$(cat "$tmp/display")"
  rm -f "$tmp/display"
}
start_xserver 1024x768
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$tmp"
