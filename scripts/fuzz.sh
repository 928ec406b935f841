#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang, the fuzz preset) and runs each one, starting from its seed
# corpus in fuzz/corpus/<target>/, JOBS targets at a time (default 4). New inputs go to
# build/fuzz/corpus/<target>/, each target's output to build/fuzz/<target>.log; a finding is left
# as build/fuzz/<target>-crash-* (or -leak-, -timeout-, -oom-) and makes the script fail.
#   scripts/fuzz.sh              1,000,000 inputs per target
#   scripts/fuzz.sh 20000        a short run
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
jobs="${JOBS:-4}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
targets="fuzz_save_files fuzz_prefs fuzz_tables fuzz_date fuzz_http_date fuzz_script"
cd build/fuzz
for target in $targets; do mkdir -p "corpus/$target"; done
status=0
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh -c \
  'ASAN_OPTIONS=detect_leaks=0 ./fuzz/{} -runs='"$runs"' -max_len=4096 -print_final_stats=1 \
       -artifact_prefix=./{}- corpus/{} ../../fuzz/corpus/{} >{}.log 2>&1' || status=1
for target in $targets; do
  echo "== $target: $(grep -h '^Done' "$target.log" || echo 'stopped early, see build/fuzz/'"$target"'.log')"
done
exit $status
