# Sourced by the window benchmarks (window_keys.sh, window_key_instructions.sh)
# after they have set build, scale and other: the programs measured, a work
# folder that goes at exit, the processor time of a process, and a folder
# for one start of a program.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
data=$(realpath "$build/bench-data")
programs=("$(realpath "$build/showrite")")
if [ "$other" = floor ]; then
  programs+=("$(realpath "$build/bench/window_floor")")
elif [ -n "$other" ]; then
  programs+=("$(realpath "$other/showrite")")
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Nanoseconds the process has run on a processor, all its threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }

# A folder of its own for one start of PROGRAM, in folder, and the
# arguments to start it with, in args: the window program gets the tests'
# show at the scale asked, with the full master data file beside it (no
# message box about a missing one); the floor's window takes the size the
# window program's took ($work/size).
run_folder() {
  local program=$1
  folder=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$folder/config/Showrite"
  printf '[Settings]\nScaling=%s\n' "$scale" > "$folder/config/Showrite/Showrite.ini"
  cp "$root/tests/data/shows/buckeye.rsk" "$folder/show.rsk"
  cp "$data/rosk.cdm" "$folder/"
  args=(show.rsk)
  if [ "${program##*/}" = window_floor ]; then read -r -a args < "$work/size"; fi
}
