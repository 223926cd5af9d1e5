#!/usr/bin/env bash
# window_start.sh [BUILD [RUNS]]: time from starting Showrite to its window
# being mapped, in an empty work folder and in one with the full-size master
# data file and the 10,000-entry show (BUILD/bench-data), side by side, and
# their ratio. Needs Xvfb and xdotool; run it as `xvfb-run -a bench/window_start.sh`.
set -eu
build=${1:-build}
runs=${2:-5}
program=$(realpath "$build/showrite")
data=$(realpath "$build/bench-data")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
empty=$(mktemp -d) full=$(mktemp -d)
trap 'rm -rf "$empty" "$full"' EXIT
cp "$data/rosk.cdm" "$data/large.rsk" "$full/"

# Seconds until a window of the process is mapped.
time_to_window() {
  local folder=$1 show=$2 start pid
  start=$(date +%s.%N)
  (cd "$folder" && exec "$program" $show) > /dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" > /dev/null
  awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { print e - s }'
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  rm -f "$folder/srw.run"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
te=() tf=()
for ((i = 0; i < runs; ++i)); do
  te+=("$(time_to_window "$empty" "")")
  tf+=("$(time_to_window "$full" large.rsk)")
done
me=$(printf '%s\n' "${te[@]}" | median)
mf=$(printf '%s\n' "${tf[@]}" | median)
awk -v a="$me" -v b="$mf" 'BEGIN { printf "empty folder %.3f s\nfull master and show %.3f s\nratio %.2f\n", a, b, b / a }'
