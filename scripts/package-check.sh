#!/usr/bin/env bash
# Checks the Debian packages that `make package` made, as a user would meet them: both install
# with dpkg into a throwaway root; together they hold what `cmake --install` installs, with the
# expected files and none of the internal headers; their dependencies are installed on this
# machine; the desktop entries are valid and name an installed program and icon; the installed
# programs start on a virtual X server with the window class their entry expects; and the example
# builds and passes its test against the installed development package.
# Usage: package-check.sh <build folder> <work folder>
set -euo pipefail
build=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "package-check: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root

debs=("$build"/packages/orvane-scoreboard_*.deb "$build"/packages/liborvane-dev_*.deb)
for deb in "${debs[@]}"; do [ -f "$deb" ] || fail "$deb is missing; run make package first"; done

# A root with an empty package database of its own. Dependencies are the real system's (below).
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
for deb in "${debs[@]}"; do
  dpkg --root="$root" --log=/dev/null --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1 ||
    fail "dpkg could not install $deb: $(cat "$work/dpkg.log")"
  dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -e 's/[(|].*//' -e 's/[[:space:]]//g' | while read -r dep; do
    [ -z "$dep" ] && continue
    dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q 'install ok installed' ||
      fail "$(basename "$deb") depends on $dep, which is not installed here"
  done
done

# The same files as an install of the build, nothing more, nothing less.
cmake --install "$build" --prefix "$work/install" >/dev/null
(cd "$work/install" && find . ! -type d | sort) >"$work/installed.txt"
(cd "$root/usr" && find . ! -type d | sort) >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" >&2 || fail "the packages differ from cmake --install (above)"

expected=(
  bin/scoreboard-console bin/virtual-scoreboard
  share/doc/orvane-scoreboard/README.md
  include/orvane/platform/os/Tick.h include/orvane/platform/vcl/Forms.h include/orvane/platform/vcl/Testing.h
  include/orvane/Common/Kalib/Kalibmessages.h include/orvane/Common/Kacomponents/Kacomponents.h
  lib/cmake/Orvane/OrvaneConfig.cmake lib/cmake/Orvane/OrvaneConfigVersion.cmake lib/cmake/Orvane/KaEmbedForms.cmake
)
for lib in os vcl vcl_testing kalib kalibdialogs kacomponents; do expected+=("lib/liborvane_$lib.a"); done
for program in scoreboard-console virtual-scoreboard; do
  expected+=("share/applications/$program.desktop" "share/icons/hicolor/scalable/apps/$program.svg")
  for size in 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$program.png"); done
done
for f in "${expected[@]}"; do [ -f "$root/usr/$f" ] || fail "/usr/$f is not in the packages"; done
for f in platform/vcl/Keys.h platform/vcl/QtSupport.h; do
  [ ! -e "$root/usr/include/orvane/$f" ] || fail "the internal header $f is installed"
done
! ldd "$root"/usr/bin/* | grep 'not found' || fail "an installed program misses a library (above)"

for program in scoreboard-console virtual-scoreboard; do
  entry=$root/usr/share/applications/$program.desktop
  desktop-file-validate "$entry" || fail "$program.desktop is not valid (above)"
  grep -qx "Exec=$program" "$entry" && grep -qx "Icon=$program" "$entry" ||
    fail "$program.desktop does not start $program with its icon"
done

# The installed programs on a private X server, with a private port folder.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")" ORVANE_PORTS_DIR=$work/ports XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$ORVANE_PORTS_DIR"
start() {
  local program=$1 title=$2
  "$root/usr/bin/$program" 2>"$work/$program.log" &
  pids+=($!)
  local win
  win=$(timeout 15 xdotool search --sync --onlyvisible --name "$title" | head -1) ||
    fail "the window of the installed $program did not appear: $(cat "$work/$program.log")"
  xprop -id "$win" WM_CLASS | grep -q "\"$program\"" ||
    fail "the window class of $program does not match its desktop entry: $(xprop -id "$win" WM_CLASS)"
}
start scoreboard-console '^Orvane Scoreboard LX7-40$'
start virtual-scoreboard '^Virtual scoreboard - Com1$'
sleep 0.5
import -window root "$work/desktop.png"

# The example, as a user of the development package builds it.
log=$work/example.log
{ cmake -S "$here/../examples" -B "$work/example" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" &&
  cmake --build "$work/example" && (cd "$work/example" && ctest --output-on-failure); } >"$log" 2>&1 ||
  fail "the example does not build or pass its test against the package: $(tail -30 "$log")"
echo "package-check: both packages install and work ($(cd "$build/packages" && echo *.deb))"
