#!/bin/sh
# Prints every report kind of a show to PDF with two builds and compares
# the text pdftotext takes from each pair.
#
#   bench/compare_pdf_text.sh OLD_BUILD [NEW_BUILD [SHOW]]
#
# NEW_BUILD defaults to build/, SHOW to NEW_BUILD/bench-data/large.rsk.
# Prints one line per difference and ends with "same" or "differ"; exits 1
# when anything differs.
set -u
old=$1
root=$(cd "$(dirname "$0")/.." && pwd)
new=${2:-$root/build}
show=${3:-$new/bench-data/large.rsk}
# Absolute, as the reports run in a work folder of their own.
absolute() { (cd "$(dirname "$1")" && echo "$PWD/$(basename "$1")"); }
old=$(absolute "$old")
new=$(absolute "$new")
show=$(absolute "$show")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kinds="benching benching-labels catalog-full catalog-master checkin-labels checkin-sheets exhibitor-list
address-list funds-by-entry funds-by-exhibitor summary"
status=0
for kind in $kinds; do
    for side in old new; do
        eval bin=\$$side
        # A work folder of each build's own, so that what a report leaves
        # there (the summary's summary.txt) stays out of the caller's folder.
        mkdir -p "$work/$side.folder"
        "$bin/showrite-cli" -C "$work/$side.folder" report "$kind" "$show" --pdf "$work/$side.$kind.pdf" >/dev/null 2>&1
        pdftotext "$work/$side.$kind.pdf" "$work/$side.$kind.txt" 2>/dev/null || echo "no text: $side $kind"
    done
    if ! cmp -s "$work/old.$kind.txt" "$work/new.$kind.txt"; then
        echo "differs: $kind"
        status=1
    fi
done
if [ $status -eq 0 ]; then echo same; else echo differ; fi
exit $status
