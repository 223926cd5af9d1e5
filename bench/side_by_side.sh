#!/usr/bin/env bash
# side_by_side.sh RUNS 'COMMAND A' 'COMMAND B': runs the two commands in turn,
# RUNS times each, and prints the median wall time of each and B / A, so a
# goal stated as a ratio is measured in one run on one machine.
set -eu
runs=$1 a=$2 b=$3
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
time_of() { local start end; start=$(date +%s.%N); bash -c "$1" > /dev/null 2>&1; end=$(date +%s.%N); awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'; }
ta=() tb=()
for ((i = 0; i < runs; ++i)); do
  ta+=("$(time_of "$a")")
  tb+=("$(time_of "$b")")
done
ma=$(printf '%s\n' "${ta[@]}" | median)
mb=$(printf '%s\n' "${tb[@]}" | median)
awk -v ma="$ma" -v mb="$mb" -v a="$a" -v b="$b" 'BEGIN { printf "A %.3f s  %s\nB %.3f s  %s\nB/A %.2f\n", ma, a, mb, b, mb / ma }'
