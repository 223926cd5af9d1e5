#!/usr/bin/env bash
# window_keys.sh [BUILD [SCALE [KEYS [OTHER_BUILD]]]]: the window program's
# own CPU time for each key typed into the form, through real X key events.
#
# Starts BUILD/showrite on the tests' show at SCALE (1 VGA to 4 SXGA) in a
# folder of its own with the full-size master data file (BUILD/bench-data), types KEYS keys into the name field with xdotool (a
# letter, then Backspace, in turn, 20 ms apart: slower than the window's
# repaints, so that each key is painted on its own, as when a clerk types),
# and reads the process's CPU time (the sum of its threads' run time in
# /proc/PID/task/*/schedstat, in nanoseconds) before and after; the same
# time spent idle (the caret's blinking) is measured and taken off. With
# OTHER_BUILD its showrite is measured the same way in the same run, in
# turn, and the ratio printed. OTHER_BUILD "floor" measures instead
# BUILD/bench/window_floor, a bare Qt window of the window program's size
# that repaints one field's rectangle for each key (Qt's own cost of a key).
# Needs Xvfb:
#   xvfb-run -a -s '-screen 0 1600x1200x24' bench/window_keys.sh build 4 400 ../base/build
set -eu
build=${1:-build}
scale=${2:-4}
keys=${3:-400}
other=${4:-}
rounds=${ROUNDS:-3}
timer=$(realpath "$build/bench/window_map_time")
# shellcheck source=bench/window_bench_setup.sh
source "$(dirname "$0")/window_bench_setup.sh"

# Microseconds of CPU a key for one start of PROGRAM.
per_key() {
  local program=$1 folder line pid window before after idle typed
  local args
  run_folder "$program"
  line=$(cd "$folder" && XDG_CONFIG_HOME=$folder/config "$timer" --keep "$program" "${args[@]}")
  pid=$(echo "$line" | awk '{ print $2 }')
  window=$(echo "$line" | awk '{ print $3 }')
  xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }' > "$work/size.last"
  [ "${program##*/}" = window_floor ] || mv "$work/size.last" "$work/size"
  # Time to read the master data file after the window is shown.
  sleep 2
  xdotool windowfocus "$window"
  # From the number to the name.
  xdotool key Tab
  sleep 0.5
  args=()
  for ((k = 0; k < keys / 2; ++k)); do args+=(a BackSpace); done
  before=$(cpu_ns "$pid")
  local start=${EPOCHREALTIME/./}
  xdotool key --delay 20 "${args[@]}"
  sleep 0.2
  local end=${EPOCHREALTIME/./}
  after=$(cpu_ns "$pid")
  typed=$((after - before))
  # The same time doing nothing, to take off what the idle window costs.
  before=$(cpu_ns "$pid")
  sleep "$(awk -v us=$((end - start)) 'BEGIN { print us / 1e6 }')"
  idle=$(($(cpu_ns "$pid") - before))
  kill "$pid"
  while kill -0 "$pid" 2> /dev/null; do sleep 0.05; done
  awk -v t="$typed" -v i="$idle" -v n="$keys" 'BEGIN { printf "%.1f\n", (t - i) / n / 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for ((r = 0; r < rounds; ++r)); do
  for p in "${!programs[@]}"; do per_key "${programs[$p]}" >> "$work/keys.$p"; done
done
for p in "${!programs[@]}"; do
  echo "${programs[$p]} at scale $scale: $(median < "$work/keys.$p") us of CPU a key (median of $rounds starts of $keys keys: $(tr '\n' ' ' < "$work/keys.$p"))"
done
if [ -n "$other" ]; then
  [ "$other" = floor ] && echo "the floor's window: $(cat "$work/size.last") pixels, this build's: $(cat "$work/size")"
  paste "$work/keys.0" "$work/keys.1" | awk '{ print $1 / $2 }' | median |
    awk '{ printf "this build / other build %.2f (median of the rounds'"'"' ratios)\n", $1 }'
fi
