#!/usr/bin/env bash
# Reading the master data file against counting its lines: runs
# `showrite-cli master FILE` and `wc -l FILE` one after the other, several
# times, and prints the medians of their times and peak memory and the
# ratios the goals are set in (the load's time over wc's, its peak memory
# over the file's size). Both read the same file from the page cache in the
# same run, so the machine's load moves them alike.
#
#   bench/master_vs_wc.sh [SHOWRITE_CLI] [FILE] [RUNS]
#
# Defaults: build-bench/showrite-cli, build-bench/bench-data/rosk.cdm, 7 runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build-bench/showrite-cli}
file=${2:-$root/build-bench/bench-data/rosk.cdm}
runs=${3:-7}

for needed in "$cli" "$file" /usr/bin/time; do
    if [[ ! -e $needed ]]; then
        echo "missing: $needed" >&2
        exit 2
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of a command: its wall time in microseconds (taken by the shell
# itself, so that no helper process is timed with it), then in a second run
# its peak resident memory in kilobytes; both appended to the named result
# file.
measure() {
    local out=$1
    shift
    local start end
    start=${EPOCHREALTIME/./}
    "$@" >/dev/null
    end=${EPOCHREALTIME/./}
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null
    echo "$((end - start)) $(cat "$work/rss")" >>"$work/$out"
}

median() {  # column of a result file
    sort -n -k"$2" "$work/$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

# Warm the page cache so that neither pays for the disk.
cat "$file" >/dev/null
for ((i = 0; i < runs; ++i)); do
    measure master "$cli" master "$file"
    measure wc wc -l "$file"
done

bytes=$(stat -c %s "$file")
master_us=$(median master 1)
master_kb=$(median master 2)
wc_us=$(median wc 1)
wc_kb=$(median wc 2)
awk -v f="$file" -v b="$bytes" -v n="$runs" -v mt="$master_us" -v mk="$master_kb" -v wt="$wc_us" -v wk="$wc_kb" 'BEGIN {
    printf "file=%s (%.1f MB), %d runs, medians\n", f, b / 1e6, n
    printf "master: %.0f ms, peak %.1f MB\n", mt / 1000, mk * 1024 / 1e6
    printf "wc -l:  %.1f ms, peak %.1f MB\n", wt / 1000, wk * 1024 / 1e6
    printf "time ratio (master / wc -l) = %.1f\n", mt / wt
    printf "memory ratio (master peak / file size) = %.2f\n", mk * 1024 / b
}'
