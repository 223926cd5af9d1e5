#!/bin/sh
# Times each report of a show to PDF against pdftotext of the same PDF, as
# whole processes in turn (bench/paired_runs.py), for one build.
#
#   bench/pdf_vs_pdftotext.sh BUILD RUNS SHOW KIND...
#
# Each KIND is printed once beforehand into a work folder of its own, and
# that PDF is the one pdftotext reads; A is the report, B pdftotext, so the
# A/B that paired_runs.py prints is the report's time over pdftotext's.
set -eu
build=$1
runs=$2
show=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
absolute() { (cd "$(dirname "$1")" && echo "$PWD/$(basename "$1")"); }
build=$(absolute "$build")
show=$(absolute "$show")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in "$@"; do
    "$build/showrite-cli" -C "$work" report "$kind" "$show" --pdf "$work/$kind.pdf" >/dev/null 2>&1
    echo "== $kind ($build)"
    python3 "$here/paired_runs.py" "$runs" "$build/showrite-cli -C $work report $kind $show --pdf $work/new.pdf" \
        "pdftotext $work/$kind.pdf $work/x.txt"
done
