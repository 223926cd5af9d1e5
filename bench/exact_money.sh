#!/bin/sh
# Checks that every money total the program prints is the sum, to the cent,
# of the amounts it prints for the parts.
#
#   bench/exact_money.sh [ENTRIES [BUILD_DIR [CLI]]]
#
# First the suite's ExactMoneyTest on a show of ENTRIES entries (default
# 100,000) with amounts in odd cents: the funds by entry and by exhibitor,
# laid out to their last page, against their part lines and the document's
# sums. Then, through a showrite-cli (CLI, default BUILD_DIR's, default
# build/), the 10,000-entry show of make_large --cent-fees: the totals of
# the funds by entry against its entry lines and against `check`, those of
# the funds by exhibitor against its exhibitor lines. (A show file holds at
# most 32,767 entries and a printed report 300 pages, so the 100,000 entries
# are checked in the test.) Too slow for the suite, which runs the test on
# a few thousand entries. Exits 1 on a difference.
set -u
entries=${1:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build}
cli=${3:-$build/showrite-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
if SHOWRITE_MONEY_ENTRIES=$entries "$build/tests/test_reports" --gtest_filter='ExactMoneyTest.*' >"$work/test" 2>&1
then
    echo "same: ExactMoneyTest on $entries entries"
else
    echo "differ: ExactMoneyTest on $entries entries"
    grep -A4 Failure "$work/test" | head -20
    status=1
fi

"$build/tools/make_large" "$work" --cent-fees >/dev/null || exit 2
show=$work/large.rsk
"$cli" check "$show" >"$work/check" || exit 2
"$cli" -C "$work" report funds-by-entry "$show" --text "$work/by-entry" >/dev/null || exit 2
"$cli" -C "$work" report funds-by-exhibitor "$show" --text "$work/by-exhibitor" >/dev/null || exit 2

# Every "$ 12.34" on a line as whole cents, in order, without floating point.
amounts='
function cents(text,   sign, parts) {
    gsub(/[$ ]/, "", text)
    sign = 1
    if (substr(text, 1, 1) == "-") { sign = -1; text = substr(text, 2) }
    split(text, parts, ".")
    return sign * (parts[1] * 100 + parts[2])
}
function scan(line,   n) {
    n = 0
    while (match(line, /\$ *-?[0-9]+\.[0-9][0-9]/)) {
        found[++n] = cents(substr(line, RSTART, RLENGTH))
        line = substr(line, RSTART + RLENGTH)
    }
    return n
}'

# Sums of the part lines, then the printed totals, as "paid due".
awk "$amounts"'
    /Totals/ { scan($0); total = found[1] " " found[2]; next }
    scan($0) == 2 { paid += found[1]; due += found[2] }
    END { print paid, due; print total }' "$work/by-entry" >"$work/entry-sums"
awk "$amounts"'
    /Totals/ { scan($0); total = found[1] " " found[2]; next }
    { n = scan($0) }
    n >= 1 { paid += found[1]; if (n == 2) due += found[2] }
    END { print paid, due; print total }' "$work/by-exhibitor" >"$work/exhibitor-sums"
awk "$amounts"'
    /^paid=|^due=/ { sub(/^[a-z]+=/, "$"); scan($0); line = line (line == "" ? "" : " ") found[1] }
    END { print line }' "$work/check" >"$work/check-sums"

same() { # WHAT A B
    if [ "$2" = "$3" ]; then
        echo "same: $1 ($2 cents paid and due)"
    else
        echo "differ: $1: $2 against $3"
        status=1
    fi
}
entry_parts=$(sed -n 1p "$work/entry-sums")
same "funds by entry, total against its entry lines" "$(sed -n 2p "$work/entry-sums")" "$entry_parts"
same "check against the funds by entry's entry lines" "$(cat "$work/check-sums")" "$entry_parts"
same "funds by exhibitor, total against its exhibitor lines" "$(sed -n 2p "$work/exhibitor-sums")" \
    "$(sed -n 1p "$work/exhibitor-sums")"
same "funds by exhibitor against the funds by entry" "$(sed -n 1p "$work/exhibitor-sums")" "$entry_parts"
exit $status
