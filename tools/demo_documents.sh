#!/usr/bin/env bash
# demo_documents.sh BUILD DIR: what ./run does without a display. Fills the
# work folder DIR with the demo show when it is empty (as ./run does), then
# prints the show's documents with showrite-cli into DIR/documents/ as PDFs,
# writes the association export beside them and says what went where.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD DIR" >&2
  exit 2
fi
build=$1
dir=$2
cli="$build/showrite-cli"
show=demo.rsk
mkdir -p "$dir"
if [ -z "$(ls -A "$dir")" ]; then "$build/tools/make_demo" "$dir" >/dev/null; fi
if [ ! -f "$dir/$show" ]; then
  echo "No demo show $dir/$show to print." >&2
  exit 2
fi
mkdir -p "$dir/documents"

# The documents a clerk prints before and at the show, by their report names.
reports="catalog-full catalog-master benching checkin-sheets exhibitor-list summary"
for kind in $reports; do
  # Questions take their default answers; the printer warnings on standard
  # error are for paper, not for a PDF.
  if ! err=$("$cli" -C "$dir" report "$kind" "$show" --pdf "documents/$kind.pdf" 2>&1 >/dev/null); then
    echo "showrite-cli could not print the $kind report:" >&2
    echo "$err" >&2
    exit 1
  fi
done
if ! err=$("$cli" -C "$dir" export "$show" documents 2>&1 >/dev/null); then
  echo "showrite-cli could not export the demo show:" >&2
  echo "$err" >&2
  exit 1
fi

echo "No display, so no window: printed the demo show $dir/$show instead, into $dir/documents/:"
echo "  the documents $(echo $reports | sed 's/\([^ ]*\)/\1.pdf/g')"
echo "  the association export showrite.txt and OSR.txt"
echo "To see the window: xvfb-run -a ./run (a virtual display), or ./run on a desktop."
