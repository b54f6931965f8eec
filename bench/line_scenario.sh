#!/usr/bin/env bash
# The serial line under overload, a burst into a far end that never reads, and a device that goes
# away and comes back, in real time (about a minute and a half).
# Usage: bench/line_scenario.sh [build folder] [--seconds N] [overload|mix|burst|recovery ...]
set -euo pipefail
build=${1:-build}
shift || true
exec "$build/bench/line_scenario" "$@"
