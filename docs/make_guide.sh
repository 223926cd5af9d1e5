#!/usr/bin/env bash
# Builds the user guide into OUT: its pictures made by the program itself
# (the form drawn by showrite-cli form-image at each scale, the dialogs by
# the offscreen screenshots of test_ui, a page of each report from its PDF
# through pdftoppm) and the HTML from the reStructuredText by docutils,
# with a PDF of it by rst2pdf.
# usage: docs/make_guide.sh BUILD_DIR OUT_DIR [TEST_UI]
set -eu
build=$(realpath "$1")
out=$2
test_ui=${3:-}
docs=$(realpath "$(dirname "$0")")
cli="$build/showrite-cli"
version=$("$cli" --version)
version=${version#showrite-cli }

mkdir -p "$out"
out=$(realpath "$out")
images="$out/images"
rm -rf "$images"
mkdir -p "$images"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

# The demo show: a master data file and a few dozen entries.
"$build/tools/make_demo" "$work/show" > /dev/null
cd "$work/show"

# The form at each scale with the first exhibitor's entry on it.
printf '{pick 1}{pick 1}{F12}' > entry.keys
scale=1
for name in vga svga xga sxga; do
  "$cli" form-image demo.rsk "$images/form-$name.png" --scale $scale --keys entry.keys > /dev/null
  scale=$((scale + 1))
done

# A first page of each report.
report() {
  local kind=$1; shift
  "$cli" --answer yes report "$kind" demo.rsk --pdf "$work/$kind.pdf" "$@" > /dev/null 2> "$work/$kind.err" || {
    cat "$work/$kind.err" >&2
    echo "make_guide: the report $kind failed" >&2
    exit 1
  }
  pdftoppm -f 1 -l 1 -r 60 -png -singlefile "$work/$kind.pdf" "$images/report-$kind"
}
for kind in catalog-full catalog-master benching benching-labels checkin-labels checkin-sheets \
            exhibitor-list address-list funds-by-entry funds-by-exhibitor summary judges-book absentees; do
  report "$kind"
done
report confirmation --entries 1,2
report entry-form --entry 1

# Every dialog, offscreen, at VGA and SXGA.
if [ -n "$test_ui" ]; then
  SHOWRITE_SCREENSHOTS="$images" "$test_ui" --gtest_filter='DialogScreenshots*:GuidePictures*' > "$work/shots.log" 2>&1 || {
    cat "$work/shots.log" >&2
    exit 1
  }
fi

rsvg-convert -w 128 -h 128 "$docs/../data/icons/showrite.svg" -o "$images/icon-128.png"

# The HTML, one page; a picture the text names and the script did not make
# fails the build rather than leaving a hole in the guide.
cd "$docs/guide"
for image in $(grep -o 'images/[A-Za-z0-9_.-]*\.png' index.rst | sort -u); do
  if [ ! -f "$out/$image" ]; then
    echo "make_guide: the guide shows $image, which was not made" >&2
    exit 1
  fi
done
sed "s/|version|/$version/" index.rst > "$work/index.rst"
rst2html5 --halt=warning --stylesheet-path="$docs/guide/guide.css" --embed-stylesheet \
  --title="Showrite user guide" "$work/index.rst" "$out/index.html"
# docutils marks a section that has several names with empty elements
# before it, which Qt's help browser drops; the names go into the first
# line of the section instead, where both it and web browsers find them.
python3 - "$out/index.html" <<'PY'
import re, sys
path = sys.argv[1]
html = open(path, encoding="utf-8").read()
def move(match):
    names = re.findall(r'id="([^"]+)"', match.group(1))
    anchors = "".join('<a id="%s" name="%s"></a>' % (n, n) for n in names)
    return match.group(2) + (match.group(3) or "") + anchors
html = re.sub(r'((?:<span id="[^"]+"></span>)+)(<(?:h\d|p|dl|ul|ol|table|div)\b[^>]*>)(\s*<dt>|\s*<tr>\s*<t[hd][^>]*>)?',
              move, html)
open(path, "w", encoding="utf-8").write(html)
PY
# The same guide as one PDF for printing, where Debian's rst2pdf is there.
if command -v rst2pdf > /dev/null; then
  ln -s "$images" "$work/images"
  rst2pdf --quiet "$work/index.rst" -o "$out/showrite-guide.pdf"
  echo "guide=$out/showrite-guide.pdf"
else
  rm -f "$out/showrite-guide.pdf"
  echo "make_guide: no rst2pdf, so no PDF of the guide" >&2
fi
echo "guide=$out/index.html"
