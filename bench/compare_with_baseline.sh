#!/bin/sh
# Writes the demo show and the large generated show with two builds and
# compares what each build stores and lays out: the generated files, the
# association export, a master data file merged from the show, the check,
# order and class outputs, and the drawing record of every report kind.
#
#   bench/compare_with_baseline.sh [OLD_DIR [NEW_DIR]]
#   bench/compare_with_baseline.sh --commit REV [NEW_DIR]
#
# OLD_DIR holds showrite-cli, make_demo and make_large of the build to
# compare against (default /work/wt/baseline), NEW_DIR those of this build
# (default build/ and build/tools/). With --commit, the commit REV of this
# repository is built into ${TMPDIR:-/tmp}/showrite-base-REV (kept for the
# next run) and compared against. Prints one line per difference and ends
# with "same" or "differ"; exits 1 when anything differs.
#
# Every keystroke script the tests give literally (found in tests/) is run
# by both builds' keys --fields --save on the demo show and on the tests'
# show with the master file beside it: what keys prints, its exit status
# and the show it saved must be the same; form-image draws the form after
# some of them. The printed entry form is recorded for entries of both
# shows.
#
# Then both builds' showrite-cli lay out a third show, made by NEW_DIR's
# make_large --cent-fees (fees with odd cents): there the old build's money
# totals may be off, so its differences are listed line by line after
# "cent fees:" and do not count.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --commit ]; then
    rev=$(git -C "$root" rev-parse --short "${2:?--commit needs a commit}") || exit 2
    shift 2
    base=${TMPDIR:-/tmp}/showrite-base-$rev
    if [ ! -x "$base/build/showrite-cli" ]; then
        mkdir -p "$base/src"
        git -C "$root" archive "$rev" | tar -x -C "$base/src" || exit 2
        cmake -S "$base/src" -B "$base/build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            >/dev/null || exit 2
        cmake --build "$base/build" -j 6 --target showrite-cli showrite-cli-draw make_demo make_large >/dev/null ||
            exit 2
    fi
    set -- "$base/build" "$@"
fi
old=${1:-/work/wt/baseline}
new=${2:-$root/build}
tool() { # DIR NAME: the program NAME of a build
    if [ -x "$1/$2" ]; then echo "$1/$2"; else echo "$1/tools/$2"; fi
}
work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

kinds="benching benching-labels catalog-full catalog-master checkin-labels checkin-sheets exhibitor-list
address-list funds-by-entry funds-by-exhibitor summary"

# The time of writing in a trailer ("#$check | date time"), and in a show
# day journal's event line its time and the line check over it, are the
# only parts of a stored file that depend on the moment it was written.
timeless() {
    sed -E -e 's/^(#\$[0-9A-F]{8} \| [0-9-]+) [0-9:]+$/\1/' \
        -e 's/^([0-9]+\|)[0-9-]+ [0-9:]+ [+-][0-9]{4}(\|.*\|)[0-9A-F]{2}$/\1time\2/' "$1"
}

mkdir -p "$work/cents" "$work/scripts"
# The literal scripts of the tests' Keys(...) calls, one file each.
python3 - "$root/tests" "$work/scripts" <<'PY'
import glob, re, sys
tests, out = sys.argv[1], sys.argv[2]
literal = r'"(?:[^"\\]|\\.)*"'
call = re.compile(r'Keys\(\s*((?:' + literal + r'\s*)+)[,)]')
escapes = {'n': '\n', 't': '\t', '\\': '\\', '"': '"', "'": "'"}
count = 0
for path in sorted(glob.glob(tests + '/**/*.cpp', recursive=True)):
    for match in call.finditer(open(path, encoding='utf-8').read()):
        parts = re.findall(literal, match.group(1))
        script = ''.join(re.sub(r'\\(.)', lambda e: escapes.get(e.group(1), e.group(1)), p[1:-1]) for p in parts)
        count += 1
        with open('%s/%03d.keys' % (out, count), 'w', encoding='utf-8') as f:
            f.write(script)
PY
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
    "$cli" report confirmation "$out/demo/demo.rsk" --entries 1,2,3,5,8 --record "$out/demo.confirmation.record" \
        >/dev/null 2>&1
    for n in $(seq 1 40) 100 500 999; do
        for show in demo/demo.rsk large/large.rsk; do
            name=$(basename "$show" .rsk)
            "$cli" -C "$out/$name.export" report entry-form "$out/$show" --entry "$n" \
                --record "$out/$name.entry-form-$n.record" >"$out/$name.entry-form-$n.out" 2>&1
        done
    done
    for script in "$work"/scripts/*.keys; do
        k=$(basename "$script" .keys)
        for show in demo buckeye; do
            dir=$out/keys/$show-$k
            mkdir -p "$dir"
            if [ $show = demo ]; then
                cp "$out/demo/demo.rsk" "$dir/show.rsk"
            else
                cp "$root/tests/data/shows/buckeye.rsk" "$dir/show.rsk"
                cp "$root/tests/data/master/master.cdm" "$dir/rosk.cdm"
            fi
            "$cli" -C "$dir" keys "$dir/show.rsk" "$script" --fields --save >"$dir/out" 2>&1 </dev/null
            echo "exit $?" >>"$dir/out"
            rm -f "$dir/rosk.cdm" "$dir"/BACKUP*
            case $k in
            *0 | *5)
                cp "$out/demo/demo.rsk" "$dir/image.rsk"
                "$cli" -C "$dir" form-image "$dir/image.rsk" "$dir/form.png" --scale 2 --keys "$script" \
                    >"$dir/image.out" 2>&1 </dev/null
                rm -f "$dir/image.rsk" "$dir"/BACKUP*
                ;;
            esac
        done
    done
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
