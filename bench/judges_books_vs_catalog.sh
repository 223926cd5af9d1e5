#!/usr/bin/env bash
# judges_books_vs_catalog.sh [BUILD_DIR [RUNS]]: the judge's books of all
# eight rings of the 10,000-entry show against its full catalog, both as
# PDFs through showrite-cli, side by side (bench/side_by_side.sh). The show
# is make_large's, given rings 7 and 8 in Show Info by a keys script: ring
# 7 a longhair and a shorthair judge, ring 8 a specialty judge.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
cli=$build/showrite-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/make_large" "$work" > /dev/null
"$cli" -C "$work" keys "$work/large.rsk" - --save > /dev/null <<'KEYS'
{into Number of Rings: 8}{button OK}{menu Settings/Show Info...}
KEYS
"$cli" -C "$work" keys "$work/large.rsk" - --save > /dev/null <<'KEYS'
{page Judges}{into Row 7 Ring: 7}{into Row 7 Judge: Brian Gonzalez}{into Row 7 Kitten: LH}{into Row 7 Champ.: LH}{into Row 7 Prem.: LH}{into Row 8 Ring: 7}{into Row 8 Judge: Mark McDonald}{into Row 8 Kitten: SH}{into Row 8 Champ.: SH}{into Row 8 Prem.: SH}{into Row 9 Ring: 8}{into Row 9 Judge: Judy Murphy}{into Row 9 Kitten: SP}{into Row 9 Champ.: SP}{into Row 9 Prem.: SP}{button OK}{menu Settings/Show Info...}
KEYS
rings=$("$cli" report absentees "$work/large.rsk" --text "$work/rings.txt" > /dev/null && grep -c '^Ring [0-9]*   Judge' "$work/rings.txt")
echo "rings with a judge: $rings"
"$root/bench/side_by_side.sh" "$runs" "$cli report catalog-full $work/large.rsk --pdf $work/catalog.pdf" \
  "$cli report judges-book $work/large.rsk --ring all --pdf $work/books.pdf"
