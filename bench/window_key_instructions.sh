#!/usr/bin/env bash
# window_key_instructions.sh [BUILD [SCALE [KEYS [OTHER_BUILD]]]]: the
# instructions the window program runs for each key typed into the form,
# through real X key events, counted by valgrind's callgrind.
#
# The same keys as bench/window_keys.sh (a letter, then Backspace, into the
# name field of the tests' show at SCALE, with the full-size master data
# file of BUILD/bench-data), but the program runs under callgrind, which
# counts from just before the first key to just after the last, all threads,
# user space only, less the same time of the idle window (its caret's
# blinking). A count does not move with the machine's load as the
# processor time does, so it sees a change of a few per cent; it leaves out
# the kernel's part (system calls, waking the threads), which the processor
# time holds. The keys are 150 ms apart, slower than the program under
# callgrind repaints, so that each key is painted on its own. With
# OTHER_BUILD its showrite is counted the same way, and "floor" counts
# BUILD/bench/window_floor (a bare Qt window of the same size, see
# window_keys.sh). Needs Xvfb and valgrind:
#   xvfb-run -a -s '-screen 0 1600x1200x24' bench/window_key_instructions.sh build 4 40 floor
set -eu
build=${1:-build}
scale=${2:-4}
keys=${3:-40}
other=${4:-}
# shellcheck source=bench/window_bench_setup.sh
source "$(dirname "$0")/window_bench_setup.sh"

# Instructions a key for PROGRAM.
count() {
  local program=$1 folder pid window before after i typed idle
  local args
  run_folder "$program"
  (cd "$folder" && XDG_CONFIG_HOME=$folder/config exec valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$folder/out" "$program" "${args[@]}" 2> "$folder/log") &
  pid=$!
  window=
  for ((i = 0; i < 600; ++i)); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "no window from $program" >&2; kill "$pid"; return 1; }
  # Until the start (the master data file's read) is over: a second in
  # which the program ran for under a twentieth of it.
  for ((i = 0; i < 300; ++i)); do
    before=$(cpu_ns "$pid")
    sleep 1
    after=$(cpu_ns "$pid")
    [ $((after - before)) -lt 50000000 ] && break
  done
  xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }' > "$work/size.last"
  [ "${program##*/}" = window_floor ] || mv "$work/size.last" "$work/size"
  xdotool windowfocus "$window"
  xdotool key Tab
  sleep 3
  local keyargs=()
  for ((i = 0; i < keys / 2; ++i)); do keyargs+=(a BackSpace); done
  callgrind_control -z "$pid" > /dev/null 2>&1
  callgrind_control -i on "$pid" > /dev/null 2>&1
  local start=${EPOCHREALTIME/./}
  xdotool key --delay 150 "${keyargs[@]}"
  sleep 2
  local end=${EPOCHREALTIME/./}
  callgrind_control -d "$pid" > /dev/null 2>&1
  # The same time doing nothing (the caret's blinking), to take off.
  sleep "$(awk -v us=$((end - start)) 'BEGIN { print us / 1e6 }')"
  callgrind_control -d "$pid" > /dev/null 2>&1
  callgrind_control -i off "$pid" > /dev/null 2>&1
  sleep 1
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  typed=$(awk '/^totals:/ { print $2 }' "$folder/out.1")
  idle=$(awk '/^totals:/ { print $2 }' "$folder/out.2")
  awk -v t="$typed" -v i="$idle" -v n="$keys" 'BEGIN { printf "%.0f\n", (t - i) / n }'
}
results=()
for p in "${programs[@]}"; do
  results+=("$(count "$p")")
  echo "$p at scale $scale: ${results[-1]} instructions a key ($keys keys)"
done
if [ ${#results[@]} -eq 2 ]; then
  awk -v a="${results[0]}" -v b="${results[1]}" 'BEGIN { printf "this build / other %.2f\n", a / b }'
fi
