#!/bin/sh
# Writes the demo show and the large generated show with two builds and
# compares what each build stores and lays out: the generated files, the
# association export, a master data file merged from the show, the check,
# order and class outputs, and the drawing record of every report kind.
#
#   bench/compare_with_baseline.sh [OLD_DIR [NEW_DIR]]
#
# OLD_DIR holds showrite-cli, make_demo and make_large of the build to
# compare against (default /work/wt/baseline), NEW_DIR those of this build
# (default build/ and build/tools/). Prints one line per difference and
# ends with "same" or "differ"; exits 1 when anything differs.
#
# Then both builds' showrite-cli lay out a third show, made by NEW_DIR's
# make_large --cent-fees (fees with odd cents): there the old build's money
# totals may be off, so its differences are listed line by line after
# "cent fees:" and do not count.
set -u
old=${1:-/work/wt/baseline}
root=$(cd "$(dirname "$0")/.." && pwd)
new=${2:-$root/build}
tool() { # DIR NAME: the program NAME of a build
    if [ -x "$1/$2" ]; then echo "$1/$2"; else echo "$1/tools/$2"; fi
}
work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

kinds="benching benching-labels catalog-full catalog-master checkin-labels checkin-sheets exhibitor-list
address-list funds-by-entry funds-by-exhibitor summary"

# The time of writing in a trailer ("#$check | date time") is the only
# part of a stored file that depends on the moment it was written.
timeless() { sed -E 's/^(#\$[0-9A-F]{8} \| [0-9-]+) [0-9:]+$/\1/' "$1"; }

mkdir -p "$work/cents"
"$(tool "$new" make_large)" "$work/cents" --cent-fees >/dev/null

run() { # SIDE DIR
    side=$1
    bin=$2
    out=$work/$side
    mkdir -p "$out/demo" "$out/large" "$out/cents"
    "$(tool "$bin" make_demo)" "$out/demo" >/dev/null
    "$(tool "$bin" make_large)" "$out/large" >/dev/null
    cp "$work/cents/large.rsk" "$out/cents/cents.rsk"
    cli=$(tool "$bin" showrite-cli)
    for show in demo/demo.rsk large/large.rsk cents/cents.rsk; do
        name=$(basename "$show" .rsk)
        file=$out/$show
        "$cli" check "$file" >"$out/$name.check" 2>&1
        "$cli" order "$file" >"$out/$name.order" 2>&1
        mkdir -p "$out/$name.export"
        "$cli" export "$file" "$out/$name.export" >/dev/null 2>&1
        "$cli" make-master "$out/$name.cdm" "$file" >/dev/null 2>&1
        for kind in $kinds; do
            "$cli" -C "$out/$name.export" report "$kind" "$file" --record "$out/$name.$kind.record" \
                >/dev/null 2>&1
        done
    done
    for code in 0180 3150 1737M 0418 8003 0199; do "$cli" class "$code"; done >"$out/class.txt" 2>&1
}

run old "$old"
run new "$new"

status=0
(cd "$work/old" && find . -type f | sort) >"$work/files"
while read -r path; do
    a=$work/old/$path
    b=$work/new/$path
    case $path in
    ./cents*)
        timeless "$a" >"$work/a.txt"
        timeless "$b" >"$work/b.txt"
        if ! cmp -s "$work/a.txt" "$work/b.txt"; then
            echo "cent fees: $path"
            diff "$work/a.txt" "$work/b.txt" | grep '^[<>]' | head -20
        fi
        continue
        ;;
    esac
    if [ ! -f "$b" ]; then
        echo "missing in the new build: $path"
        status=1
        continue
    fi
    if ! cmp -s "$a" "$b"; then
        # Stored files may differ only in the time of writing.
        timeless "$a" >"$work/a.txt"
        timeless "$b" >"$work/b.txt"
        if ! cmp -s "$work/a.txt" "$work/b.txt"; then
            echo "differs: $path"
            diff "$work/a.txt" "$work/b.txt" | head -20
            status=1
        fi
    fi
done <"$work/files"
if [ $status -eq 0 ]; then echo same; else echo differ; fi
exit $status
