#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for a while, one after the other.
# Usage: fuzz.sh <sanitizer build folder> <seconds per target> [target name...]
# Seeds: fuzz/corpus/<target>/ (committed) and, for the form reader, the project's form files.
# What a run finds goes to <build>/fuzz/corpus/<target>/ and is used again by the next run;
# an input that breaks a target is kept in <build>/fuzz/artifacts/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?sanitizer build folder}" && pwd)
seconds=${2:?seconds per target}
shift 2
cd "$root"
. scripts/sanitizers.sh
export QT_QPA_PLATFORM=offscreen

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz/fuzz_*; do [ -x "$t" ] && targets+=("$(basename "$t")"); done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets in $build/fuzz (a clang sanitizer build makes them)" >&2; exit 1; }

# The form files, events left out: they name handlers of their own forms.
forms="$build/fuzz/seeds/fuzz_form_file"
rm -rf "$forms" && mkdir -p "$forms"
git ls-files '*.dfm' | while read -r f; do
  sed -E '/^[[:space:]]*On[A-Za-z]+ = /d' "$f" > "$forms/$(echo "$f" | tr / _)"
done

mkdir -p "$build/fuzz/artifacts"
status=0
for t in "${targets[@]}"; do
  work="$build/fuzz/corpus/$t"
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  [ -d "$build/fuzz/seeds/$t" ] && seeds+=("$build/fuzz/seeds/$t")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560
           -print_final_stats=1 -artifact_prefix="$build/fuzz/artifacts/$t-")
  # A target's own libFuzzer options, one a line (fuzz/<target>.options), and its dictionary.
  [ -f "fuzz/$t.options" ] && mapfile -t -O ${#options[@]} options < <(grep -v -e '^#' -e '^$' "fuzz/$t.options")
  [ -f "fuzz/$t.dict" ] && options+=(-dict="fuzz/$t.dict")
  log="$build/fuzz/$t.log"
  if "$build/fuzz/$t" "${options[@]}" "$work" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz: $t: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    status=1
    echo "fuzz: $t FAILED (log: $log)" >&2
    grep -E 'ERROR|runtime error|expectation failed|Test unit written' "$log" | head -20 >&2 || tail -30 "$log" >&2
  fi
done
exit $status
