#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web build: the game for WebAssembly, to play in a (phone's) browser.
#   scripts/web.sh                 installs what it needs, builds into build/web/
#   scripts/web.sh --serve [PORT]  ... and serves it on 127.0.0.1:PORT (8080) with a time endpoint
#   scripts/web.sh --test          ... and runs the web tests (scripts/web/test.sh)
# The libraries (SDL2 and friends, freetype, Box2D, fmt) are built once from Debian's source
# packages into a cache outside the clone (FLAIL_WEB_CACHE, default ~/.cache/flail-web).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

mode=build
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      mode=serve
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port=$2; shift; fi
      ;;
    --test) mode=test ;;
    -h | --help)
      sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown argument $1" >&2
      exit 2
      ;;
  esac
  shift
done

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
APT=(apt-get -o DPkg::Lock::Timeout=900)

# --- packages ---------------------------------------------------------------------------------
pkgs=(emscripten binaryen build-essential cmake ninja-build pkg-config dpkg-dev python3 python3-fonttools
      fonts-noto-cjk vorbis-tools pngquant libsdl2-dev libsdl2-image-dev nlohmann-json3-dev)
[ "$mode" = test ] && pkgs+=(chromium nodejs npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from elsewhere than Debian (nodesource): then they are there already.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]:-}"
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO "${APT[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO "${APT[@]}" install -y -qq "${missing[@]}"
fi

# Source packages come from the same mirror and suites as the machine's binary packages.
if ! apt-cache showsrc libsdl2 >/dev/null 2>&1 || [ -z "$(apt-cache showsrc libsdl2 2>/dev/null)" ]; then
  list=/etc/apt/sources.list.d/flail-web-src.sources
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$list" ] || continue
    # Each stanza of Debian's own entries, once more as deb-src.
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /debian/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb\s' /etc/apt/sources.list | grep debian | sed 's/^deb /deb-src /' |
      awk '{print "Types: deb-src\nURIs: "$2"\nSuites: "$3"\nComponents: main\n"}' >>"$tmp" || true
  fi
  $SUDO install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  $SUDO "${APT[@]}" update -qq
fi

# --- emscripten -------------------------------------------------------------------------------
# Debian's emcc looks for Debian's acorn through NODE_PATH when node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
CACHE=${FLAIL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flail-web}
key=$( (sed '/SPDX-License-Identifier/d' scripts/web/libs.sh; emcc --version | head -1) | sha256sum | cut -c1-12)
LIBS=$CACHE/libs-$key
# Debian ships emscripten's system libraries prebuilt and read-only; a writable copy lets emcc add
# the variants the game links (exceptions, fetch, IDBFS).
export EM_CACHE=$CACHE/emcache
export EM_FROZEN_CACHE=
if [ ! -f "$EM_CACHE/.flail-copied" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$CACHE"
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
  touch "$EM_CACHE/.flail-copied"
fi
if [ ! -f "$LIBS/prefix/.complete" ]; then
  # (apt says that root downloads unsandboxed: no news)
  scripts/web/libs.sh "$LIBS/prefix" "$LIBS/work" 2> >(grep -v unsandboxed >&2)
  touch "$LIBS/prefix/.complete"
  rm -rf "$LIBS/work"/build-*  # the sources stay for a rebuild; the build trees go
fi

# --- the game ---------------------------------------------------------------------------------
# The asset generator runs on this machine, not in the browser: a native build of it alone.
HOST=$ROOT/build/web-host
if [ ! -f "$HOST/build.ninja" ]; then
  cmake -S tools/assetgen -B "$HOST" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$HOST" -j "$(nproc)"

OBJ=$ROOT/build/web-obj
if [ ! -f "$OBJ/build.ninja" ]; then
  emcmake cmake -S . -B "$OBJ" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_PREFIX_PATH="$LIBS/prefix" \
    -DCMAKE_FIND_ROOT_PATH="$LIBS/prefix" -DFLAIL_TESTS=OFF -DFLAIL_BENCH=OFF \
    -DFLAIL_HOST_ASSETGEN="$HOST/assetgen" -DFLAIL_WEB_OUT="$ROOT/build/web" -DFLAIL_WEB_LIBS="$LIBS/prefix" -DFLAIL_HARDEN=OFF >/dev/null
fi
# The assets first: the page is linked again when they changed (its data package holds them).
cmake --build "$OBJ" -j "$(nproc)" --target web_assets
targets=(flail_web)
[ "$mode" = test ] && targets+=(flail_node)
cmake --build "$OBJ" -j "$(nproc)" --target "${targets[@]}"
# The copies a web server sends to browsers that take gzip (serve.py does).
for f in build/web/index.js build/web/index.wasm build/web/index.data; do
  [ "$f.gz" -nt "$f" ] || gzip -9 -k -f "$f"
done
echo "web build: $ROOT/build/web/"

case "$mode" in
  serve)
    echo "serving on http://127.0.0.1:$port/ (the time endpoint: /time)"
    exec python3 scripts/web/serve.py --port "$port" "$ROOT/build/web"
    ;;
  test)
    exec scripts/web/test.sh
    ;;
esac
