#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the fuzz preset) and runs each one, starting from its seed
# corpus in fuzz/corpus/<target>/. New inputs go to build/fuzz/corpus/<target>/; a finding is left
# as build/fuzz/crash-* and makes the script fail.
#   scripts/fuzz.sh              1,000,000 inputs per target
#   scripts/fuzz.sh 20000        a short run
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
for target in fuzz_save_files fuzz_prefs fuzz_tables fuzz_date fuzz_http_date fuzz_script; do
  mkdir -p "build/fuzz/corpus/$target"
  echo "== $target: $runs inputs"
  (cd build/fuzz && ASAN_OPTIONS=detect_leaks=0 "./fuzz/$target" -runs="$runs" -max_len=4096 \
      -artifact_prefix="./$target-" "corpus/$target" "../../fuzz/corpus/$target" 2>&1 | tail -3)
done
