#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game's libraries for WebAssembly from Debian's own source packages, static, into
# PREFIX (the first argument). Called by scripts/web.sh when its cache lacks them; the cache is
# keyed by this file's content, so a change here rebuilds them.
set -euo pipefail
PREFIX=$1
WORK=$2
mkdir -p "$PREFIX" "$WORK"
cd "$WORK"

# Source packages, fetched through apt (the machine's own mirror, deb-src entries added by web.sh).
pkgs=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d fmtlib nlohmann-json3)
for p in "${pkgs[@]}"; do
  if ! ls -d "$p"-src/*/ >/dev/null 2>&1; then
    rm -rf "$p"-src && mkdir "$p"-src
    (cd "$p"-src && apt-get source -qq --download-only "$p" >/dev/null && dpkg-source -x --no-check ./*.dsc >/dev/null)
  fi
done
src() { ls -d "$1"-src/*/ | head -1; }

JOBS=${JOBS:-$(nproc)}
build() {  # build NAME SOURCE-DIR CMAKE-ARGS...
  local name=$1 dir=$2
  shift 2
  [ -f "$PREFIX/.done-$name" ] && return 0
  echo "web libraries: $name"
  rm -rf "build-$name"
  emcmake cmake -S "$dir" -B "build-$name" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-Os -fwasm-exceptions" -DCMAKE_CXX_FLAGS="-Os -fwasm-exceptions" \
    "$@" >"build-$name.log" 2>&1 || { tail -30 "build-$name.log"; return 1; }
  cmake --build "build-$name" -j "$JOBS" >>"build-$name.log" 2>&1 || { tail -30 "build-$name.log"; return 1; }
  cmake --install "build-$name" >>"build-$name.log" 2>&1
  touch "$PREFIX/.done-$name"
}

build sdl2 "$(src libsdl2)" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2-image "$(src libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_QOI=ON -DSDL2IMAGE_BMP=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build sdl2-mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF
build sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build fmt "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
build json "$(src nlohmann-json3)" -DJSON_BuildTests=OFF

# The static SDL_image, SDL_mixer and SDL_ttf builds write no pkg-config files; the game's
# build looks its SDL libraries up through pkg-config.
pc() {  # pc NAME LIB REQUIRES
  cat >"$PREFIX/lib/pkgconfig/$1.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 (static, WebAssembly)
Version: 0
Requires: $3
Libs: -L\${libdir} -l$2
Cflags: -I\${includedir}/SDL2
PC
}
mkdir -p "$PREFIX/lib/pkgconfig"
[ -f "$PREFIX/lib/pkgconfig/SDL2_image.pc" ] || pc SDL2_image SDL2_image sdl2
[ -f "$PREFIX/lib/pkgconfig/SDL2_mixer.pc" ] || pc SDL2_mixer SDL2_mixer sdl2
[ -f "$PREFIX/lib/pkgconfig/SDL2_ttf.pc" ] || pc SDL2_ttf SDL2_ttf "sdl2 freetype2"
echo "web libraries: ready in $PREFIX"
