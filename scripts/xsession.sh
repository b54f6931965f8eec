# Sourced by the scripts that run the programs on a private X server (the end-to-end tests, the
# console benchmarks):
#   $tmp                   a temporary folder, removed at exit
#   pids+=("$pid")         a process ended at exit (kill, then wait)
#   xsession_display WxH   starts Xvfb on a free display and points DISPLAY at it (the server's pid
#                          in $xsession_server, ended at exit); false when it does not start, with
#                          the reason on standard error
tmp=$(mktemp -d)
pids=()
xsession_cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap xsession_cleanup EXIT

xsession_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xsession_server=$!
  pids+=("$xsession_server")
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  if [ ! -s "$tmp/display" ]; then
    echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$tmp/display")"
  rm -f "$tmp/display"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
