#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks (default) or fixes (--fix) the C++ formatting of every tracked source file against
# .clang-format, and the SPDX licence line of every source file (scripts/spdx.py).
# Re-runnable: after a conflicting merge, `scripts/format.sh --fix` brings the tree back.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = --fix ] && fix=1
cf=$(command -v clang-format-14 || command -v clang-format) || { echo "format: no clang-format" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' ':!:fuzz/corpus/**')
if [ $fix = 1 ]; then
  python3 scripts/spdx.py --fix
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$cf" -i
  echo "format: ${#files[@]} files formatted"
else
  status=0
  python3 scripts/spdx.py || status=1
  if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$cf" --dry-run --Werror 2>/tmp/format.$$.txt; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/format.$$.txt | cut -d: -f1 | sort -u | sed 's/^/format: not clang-format clean: /'
    status=1
  else
    echo "format: ${#files[@]} files clang-format clean"
  fi
  rm -f /tmp/format.$$.txt
  [ $status = 0 ] || echo "format: run scripts/format.sh --fix" >&2
  exit $status
fi
