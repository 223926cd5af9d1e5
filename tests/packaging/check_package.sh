#!/usr/bin/env bash
# Checks the Debian package that `cmake --build BUILD --target package` made:
# lintian finds no error; unpacked into a scratch root (dpkg -x) the programs
# run from there, print a PDF with nothing of the build folder, and say the
# version they were built as; the desktop entry, the show file type, the
# metainfo and the manual pages validate; the guide is inside.
# With SHOWRITE_TEST_APT_INSTALL=1 (as root) it also installs the package
# with apt, checks man and the file type, purges it and checks that
# nothing is left.
# usage: check_package.sh BUILD_DIR
set -eu
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
debs=("$build"/showrite_*.deb)
deb=${debs[-1]}
[ -f "$deb" ] || { echo "FAILED: no package in $build"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

echo "package: $deb"
# Errors fail; the warnings kept are listed in the notes of the package.
lintian --fail-on error "$deb" > "$scratch/lintian.txt" 2>&1 || { cat "$scratch/lintian.txt"; fail "lintian found errors"; }
grep -E '^[EW]: ' "$scratch/lintian.txt" || true

root="$scratch/root"
dpkg -x "$deb" "$root"
expected=$("$build/showrite-cli" --version)
[ "$("$root/usr/bin/showrite-cli" --version)" = "$expected" ] ||
  fail "the unpacked showrite-cli says '$("$root/usr/bin/showrite-cli" --version)', the build '$expected'"
[ "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/showrite" --version)" = "showrite ${expected#showrite-cli }" ] ||
  fail "the unpacked showrite does not say its version"
echo "unpacked: $("$root/usr/bin/showrite-cli" --version)"

# A PDF from the unpacked tools (showrite-cli hands it to the showrite-cli-draw
# beside it), with the fonts inside the program: nothing comes from the build.
mkdir "$scratch/show"
cp "$source_dir/tests/data/shows/buckeye.rsk" "$scratch/show/show.rsk"
(cd "$scratch/show" && QT_QPA_PLATFORM=offscreen "$root/usr/bin/showrite-cli" report catalog-full show.rsk \
  --pdf catalog.pdf > /dev/null) || fail "the unpacked showrite-cli could not print the catalog"
pdftotext "$scratch/show/catalog.pdf" - | grep -q . || fail "the catalog printed from the package is empty"
if grep -rlF "$build" "$root" > "$scratch/build-paths.txt"; then
  cat "$scratch/build-paths.txt"
  fail "files of the package name the build folder"
fi

desktop-file-validate "$root/usr/share/applications/org.showrite.showrite.desktop" ||
  fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.showrite.showrite.metainfo.xml" > "$scratch/as.txt" 2>&1 ||
  { cat "$scratch/as.txt"; fail "the metainfo does not validate"; }
mkdir -p "$scratch/mime/packages"
cp "$root/usr/share/mime/packages/org.showrite.showrite.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" > /dev/null 2>&1 || fail "shared-mime-info refuses the show file type"
grep -q 'application/x-showrite-show:\*\.rsk' "$scratch/mime/globs2" || fail "*.rsk is not the show file type"
grep -q '^MimeType=application/x-showrite-show;' "$root/usr/share/applications/org.showrite.showrite.desktop" ||
  fail "the desktop entry does not open shows"
for page in showrite showrite-cli showrite-cli-draw; do
  warnings=$(cd "$root/usr/share/man" && MANWIDTH=80 man --warnings -l "man1/$page.1.gz" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.showrite.showrite.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done
[ -f "$root/usr/share/doc/showrite/guide/index.html" ] || fail "the user guide is not in the package"
[ -f "$root/usr/share/doc/showrite/guide/images/form-sxga.png" ] || fail "the guide's pictures are not in the package"
echo "unpacked: desktop entry, file type, metainfo, manual pages, icons and guide check out"

if [ "${SHOWRITE_TEST_APT_INSTALL:-0}" = 1 ]; then
  if dpkg-query -W showrite > /dev/null 2>&1; then fail "showrite is installed already; not touching it"; fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" > "$scratch/apt.txt" 2>&1 ||
    { cat "$scratch/apt.txt"; fail "apt could not install the package"; }
  files=$(dpkg -L showrite)
  [ "$(showrite-cli --version)" = "$expected" ] || fail "the installed showrite-cli says another version"
  man -w showrite-cli > /dev/null || fail "man does not find showrite-cli"
  grep -q 'application/x-showrite-show:\*\.rsk' /usr/share/mime/globs2 || fail "the installed file type is not known"
  DEBIAN_FRONTEND=noninteractive apt-get purge -y showrite > "$scratch/apt.txt" 2>&1 ||
    { cat "$scratch/apt.txt"; fail "apt could not purge the package"; }
  if dpkg -L showrite > /dev/null 2>&1; then fail "dpkg still lists files of showrite after the purge"; fi
  for path in $files; do
    [ -d "$path" ] && continue
    [ -e "$path" ] && fail "$path is left after the purge"
  done
  grep -q 'x-showrite-show' /usr/share/mime/globs2 && fail "the file type is left after the purge"
  echo "installed with apt, purged, nothing left"
fi
echo "package checks passed"
