#!/usr/bin/env bash
# --version of both programs: the project's one version, and the commit the
# build came from when the sources are a git checkout.
# usage: check_version.sh SOURCE_DIR VERSION PROGRAM...
set -eu
source=$1 version=$2
shift 2
expected="$version"
if commit=$(git -C "$source" rev-parse --short=12 HEAD 2>/dev/null); then
  expected="$version (commit $commit"
fi
status=0
for program in "$@"; do
  name=$(basename "$program")
  [ "$name" = showrite-cli-draw ] && name=showrite-cli
  line=$(QT_QPA_PLATFORM=offscreen "$program" --version)
  case "$line" in
    "$name $expected"*) echo "ok: $line" ;;
    *) echo "FAILED: $program --version printed '$line', expected '$name $expected...'"; status=1 ;;
  esac
  if ! QT_QPA_PLATFORM=offscreen "$program" --help | grep -q -- '--version'; then
    echo "FAILED: $program --help does not name --version"
    status=1
  fi
done
exit $status
