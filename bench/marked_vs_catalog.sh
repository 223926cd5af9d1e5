#!/usr/bin/env bash
# marked_vs_catalog.sh [BUILD_DIR [RUNS]]: the marked catalog of the
# 10,000-entry show against its full catalog, both as PDFs through
# showrite-cli, side by side (bench/side_by_side.sh). The show is
# make_large's, frozen, with every box of ring 1's book keyed: in each box
# the contender at the box's place (the first for Best of Color and the
# breed's awards), so the marked catalog writes a number on every line.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
cli=$build/showrite-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/make_large" "$work" > /dev/null
"$cli" -C "$work" day "$work/large.rsk" freeze > /dev/null
"$cli" -C "$work" results "$work/large.rsk" --ring 1 --list |
  awk -F'|' '/^box=/ {
    key = substr($1, 5); n = split($4, c, " "); last = key; sub(/.*\./, "", last)
    place = (last ~ /^[0-9]+$/) ? last + 0 : (last ~ /^2/ ? 2 : 1)
    if (last == "bch" || last == "bpr") next
    if (place <= n) printf "--set\n%s=%s\n", key, c[place] }' > "$work/sets.txt"
mapfile -t sets < "$work/sets.txt"
"$cli" -C "$work" results "$work/large.rsk" --ring 1 "${sets[@]}" > /dev/null 2>&1 || true
echo "results keyed in ring 1: $(( ${#sets[@]} / 2 ))"
"$root/bench/side_by_side.sh" "$runs" "$cli report catalog-full $work/large.rsk --pdf $work/catalog.pdf" \
  "$cli report catalog-marked $work/large.rsk --pdf $work/marked.pdf"
