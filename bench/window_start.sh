#!/usr/bin/env bash
# window_start.sh [BUILD [RUNS [OTHER_BUILD]]]: time from starting Showrite
# to the X server mapping its window, in an empty work folder and in one
# with the full-size master data file and the 10,000-entry show
# (BUILD/bench-data), and the ratio of the two; with OTHER_BUILD the same for
# that build's showrite, run in turn with BUILD's in the same run, and the
# ratios of BUILD's times to OTHER_BUILD's.
#
# The time is taken at the MapNotify event itself (BUILD/bench/window_map_time),
# so it sees a difference of a millisecond. Needs Xvfb: run it as
# `xvfb-run -a bench/window_start.sh build 15 ../base/build`.
set -eu
build=${1:-build}
runs=${2:-9}
other=${3:-}
timer=$(realpath "$build/bench/window_map_time")
data=$(realpath "$build/bench-data")
programs=("$(realpath "$build/showrite")")
[ -n "$other" ] && programs+=("$(realpath "$other/showrite")")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/full"
cp "$data/rosk.cdm" "$data/large.rsk" "$work/full/"

# Seconds until the program's window is mapped, in FOLDER with SHOW.
# A start that shows no window (the display refused the client) is tried
# again, so that it cannot take a place among the figures.
time_to_window() {
  local program=$1 folder=$2 show=$3 seconds="" try
  for try in 1 2 3; do
    seconds=$( (cd "$work/$folder" && "$timer" "$program" $show) | awk '{ print $1 }')
    rm -f "$work/$folder/srw.run"
    [ -n "$seconds" ] && break
  done
  [ -n "$seconds" ] || { echo "window_start.sh: $program showed no window" >&2; exit 1; }
  echo "$seconds"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for ((i = 0; i < runs; ++i)); do
  for p in "${!programs[@]}"; do
    time_to_window "${programs[$p]}" empty "" >> "$work/empty.$p"
    time_to_window "${programs[$p]}" full large.rsk >> "$work/full.$p"
  done
done
for p in "${!programs[@]}"; do
  me=$(median < "$work/empty.$p")
  mf=$(median < "$work/full.$p")
  echo "${programs[$p]}, $runs runs, medians:"
  awk -v a="$me" -v b="$mf" 'BEGIN { printf "  empty folder %.4f s\n  full master and show %.4f s\n  ratio full / empty %.2f\n", a, b, b / a }'
done
if [ -n "$other" ]; then
  for folder in empty full; do
    # The ratio run by run, this build over the other, then its median.
    paste "$work/$folder.0" "$work/$folder.1" | awk '{ print $1 / $2 }' | median |
      awk -v f="$folder" '{ printf "%s: this build / other build %.2f (median of the runs'"'"' ratios)\n", f, $1 }'
  done
fi
