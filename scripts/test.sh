#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the sanitizer build and runs every test (window tests under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
run() { ctest --preset debug -j "$(nproc)" "$@"; }
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "$(declare -f run); run $*"
else
  run "$@"
fi
