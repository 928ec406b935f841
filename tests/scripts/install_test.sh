#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and plays the installed game headless from an
# unrelated folder: the executable, the assets (generated art and sound), the desktop entry and
# its icon must land in their places, and the game must find its assets through its own location.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dest=$scratch/root
prefix=/opt/flail-test
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null
root=$dest$prefix
fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/flail share/applications/flail-arena.desktop share/icons/hicolor/256x256/apps/flail-arena.png \
         share/flail-arena/assets/Jsons/Card.json share/flail-arena/assets/manifest.json; do
  [ -e "$root/$f" ] || fail "missing $f"
done
ls "$root"/share/flail-arena/assets/Art/*/ >/dev/null 2>&1 || fail "no generated art installed"
find "$root/share/flail-arena/assets" -name '*.wav' | grep -q . || fail "no generated sound installed"
[ -e "$root/share/flail-arena/assets/Desktop" ] && fail "the icon folder belongs outside the assets"
grep -q '^Exec=flail$' "$root/share/applications/flail-arena.desktop" || fail "desktop entry does not start flail"
grep -q '^Icon=flail-arena$' "$root/share/applications/flail-arena.desktop" || fail "desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/flail-arena.desktop"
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
