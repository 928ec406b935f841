#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a command needs, with sudo when not root, and only those.
#   scripts/setup.sh [play]   build and play: compiler, CMake, the libraries and the font
#   scripts/setup.sh test     also the test tools (GoogleTest, Xvfb, Python, clang-format, faketime)
#   scripts/setup.sh bench    also Google Benchmark
#   scripts/setup.sh fuzz     also clang and libFuzzer, and strace for the crash harness
#   scripts/setup.sh package  also the packaging tools (dpkg-dev, help2man, lintian, validators)
# Several may be given: scripts/setup.sh test bench.
set -euo pipefail
play=(build-essential cmake ninja-build pkg-config vorbis-tools
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      libbox2d-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libfontconfig1-dev fonts-noto-cjk)
pkgs=("${play[@]}")
for what in "${@:-play}"; do
  case $what in
    play) ;;
    test) pkgs+=(libgtest-dev googletest xvfb xauth python3 clang-format-14 faketime) ;;
    bench) pkgs+=(libbenchmark-dev) ;;
    fuzz) pkgs+=(clang-14 libfuzzer-14-dev python3 strace) ;;
    package) pkgs+=(dpkg-dev file help2man lintian desktop-file-utils appstream) ;;
    *) echo "setup.sh: unknown command '$what' (play, test, bench, fuzz, package)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
