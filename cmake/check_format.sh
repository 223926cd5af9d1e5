#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from .clang-format: the
# *.cpp and *.h that git tracks or would track (not yet added, not ignored),
# or outside a git checkout every one outside the build folders. With --fix
# it formats them instead.
set -eu
cd "$(dirname "$0")/.."
mode=(--dry-run -Werror)
[ "${1:-}" = --fix ] && mode=(-i)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'; }
else
  list() { find . \( -path './build*' -o -path './.git' -o -path './demo' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <(list)
[ ${#files[@]} -gt 0 ] || exit 0
if clang-format "${mode[@]}" "${files[@]}"; then
  [ "${1:-}" = --fix ] || echo "format: ${#files[@]} files as .clang-format wants them"
else
  echo "format: the files above differ from .clang-format; 'cmake/check_format.sh --fix' formats them" >&2
  exit 1
fi
