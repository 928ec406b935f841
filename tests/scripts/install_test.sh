#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree into a scratch prefix and plays the installed game headless from an
# unrelated folder: the executable, the assets (generated art and sound), the desktop entry and
# its icon must land in their places, and the game must find its assets through its own location.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dest=$scratch/root
prefix=/opt/flail-test
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null
root=$dest$prefix
fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/flail share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/flail-arena/assets/Jsons/Card.json share/flail-arena/assets/manifest.json \
         share/flail-arena/assets/config/credits.json share/flail-arena/assets/Art/Icon/app.png \
         share/doc/flail-arena/copyright share/doc/flail-arena/changelog.gz share/doc/flail-arena-data/copyright; do
  [ -e "$root/$f" ] || fail "missing $f"
done
for size in 48 64 128 256 512; do
  [ -e "$root/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size}x$size icon"
done
if command -v help2man >/dev/null; then
  [ -e "$root/share/man/man6/flail.6.gz" ] || fail "no manual page"
  zcat "$root/share/man/man6/flail.6.gz" | sed 's/\\-/-/g' | grep -q -- '--data-dir' || fail "the manual page misses the options"
fi
find "$root/share/flail-arena/assets/Music" -name '*.ogg' | grep -q . || fail "no Ogg Vorbis music installed"
ls "$root"/share/flail-arena/assets/Art/*/ >/dev/null 2>&1 || fail "no generated art installed"
find "$root/share/flail-arena/assets" -name '*.wav' | grep -q . || fail "no generated sound installed"
[ -e "$root/share/flail-arena/assets/Desktop" ] && fail "the icon folder belongs outside the assets"
desktop=$root/share/applications/$id.desktop
grep -q '^Exec=flail$' "$desktop" || fail "desktop entry does not start flail"
grep -q "^Icon=$id$" "$desktop" || fail "desktop entry names another icon"
grep -q "^StartupWMClass=$id$" "$desktop" || fail "desktop entry names another window class"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" >"$scratch/as.txt" 2>&1 ||
    { cat "$scratch/as.txt"; fail "appstreamcli validate"; }
fi
# Run from a folder with no assets in it, so only the installed place can serve them.
mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$root/bin/flail" --headless --frames 240 --data-dir "$scratch/data" --dump-state "$scratch/state.json" \
  >"$scratch/out.txt" 2>&1 || { cat "$scratch/out.txt"; fail "the installed game did not run"; }
if grep -q "Resources: missing" "$scratch/data/log.txt"; then
  grep "Resources: missing" "$scratch/data/log.txt" | head
  fail "the installed game misses assets"
fi
grep -q 'Art/' "$scratch/state.json" || fail "no sprite on screen in the installed game"
echo "install test: installed tree under $prefix runs"
