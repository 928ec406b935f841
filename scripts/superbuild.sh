#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game as a subdirectory of another project (tests/superbuild) with a prebuilt assets
# folder, then plays the result headless for a few frames. With --configure-only it stops after
# CMake's configure step (ctest runs that).
# Usage: superbuild.sh [--configure-only] ASSETS_DIR [WORK_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
configure_only=0
if [ "${1:-}" = --configure-only ]; then configure_only=1; shift; fi
assets=$(cd "$1" && pwd)
work=${2:-}
if [ -z "$work" ]; then work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; fi
mkdir -p "$work"
fail() { echo "superbuild: $*" >&2; exit 1; }
cmake -S "$repo/tests/superbuild" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFLAIL_REPO="$repo" -DFLAIL_ASSETS_DIR="$assets" >"$work/configure.log" 2>&1 ||
  { tail -30 "$work/configure.log"; fail "configure failed"; }
grep -q "assetgen" "$work/build/build.ninja" && fail "a build with ready assets still builds the asset generator"
[ $configure_only = 1 ] && { echo "superbuild: configured with the ready assets of $assets"; exit 0; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; fail "build failed"; }
exe=$work/build/flail-arena/flail
[ -x "$exe" ] || fail "no game at $exe"
SDL_AUDIODRIVER=dummy "$exe" --headless --frames 120 --data-dir "$work/data" --assets "$assets" \
  --dump-state "$work/state.json" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the game did not run"; }
grep -q 'Art/' "$work/state.json" || fail "no sprite on screen"
echo "superbuild: built the game as a subdirectory with the ready assets of $assets, and it runs"
