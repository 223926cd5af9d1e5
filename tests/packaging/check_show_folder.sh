#!/usr/bin/env bash
# What a double click on a show does: the desktop entry starts
# "showrite --in-show-folder FILE", and the program works in the show's
# folder (its lock srw.run appears there), not where it was started.
# usage: check_show_folder.sh SHOWRITE SHOW.rsk
set -eu
program=$1
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; wait 2> /dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/shows/spring" "$scratch/elsewhere" "$scratch/config"
cp "$2" "$scratch/shows/spring/spring.rsk"
cd "$scratch/elsewhere"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  "$program" --in-show-folder "$scratch/shows/spring/spring.rsk" > "$scratch/out.txt" 2>&1 &
pid=$!
# The lock is the program's first step; give a loaded machine ample time.
for _ in $(seq 1 300); do
  [ -e "$scratch/shows/spring/srw.run" ] && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
if [ ! -e "$scratch/shows/spring/srw.run" ]; then
  cat "$scratch/out.txt"
  echo "FAILED: the program did not work in the show's folder"
  exit 1
fi
if [ -e "$scratch/elsewhere/srw.run" ]; then
  echo "FAILED: the program also took a lock where it was started"
  exit 1
fi
echo "ok: the lock is in the show's folder"
