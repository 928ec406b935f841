#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build tree and checks them, then that they install and run on a
# clean Debian 12.
#
#   1. cpack in BUILD_DIR (the package preset: cmake --preset package && cmake --build --preset package
#      builds them too): flail-arena (the program) and flail-arena-data (architecture-independent);
#   2. the control fields (dpkg-deb -I): names, section, the run-time libraries, the data, the font;
#   3. the file lists (dpkg-deb -c): the program under /usr/games, the data under /usr/share/games,
#      the desktop entry, metainfo, icons and manual page under /usr/share;
#   4. lintian: no error and no warning (the informational tags left are explained in
#      packaging/lintian.md);
#   5. as root with debootstrap and Debian's archive at hand: a minimal Debian 12 root in ROOT
#      (made once, then reused), the packages installed there by apt, which brings their
#      dependencies, and the installed game run inside it headless (a screenshot, no missing asset,
#      the font found) and, when DISPLAY is set, in a window on that display.
# Usage: check_deb.sh BUILD_DIR [ROOT]      (ROOT defaults to /var/tmp/flail-deb12-root)
set -euo pipefail
build=$(cd "$1" && pwd)
root=${2:-/var/tmp/flail-deb12-root}
fail() { echo "deb check: $*" >&2; exit 1; }

(cd "$build" && cpack >"$build/cpack.log" 2>&1) || { tail "$build/cpack.log"; fail "cpack failed"; }
deb=$(ls -t "$build"/flail-arena_*.deb | head -1)
data=$(ls -t "$build"/flail-arena-data_*.deb | head -1)
echo "deb check: built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) and $(basename "$data") ($(du -k "$data" | cut -f1) KiB)"

info=$(dpkg-deb -I "$deb")
for field in "Package: flail-arena" "Section: games" "Architecture: amd64"; do
  grep -q "^ $field$" <<<"$info" || fail "control lacks '$field'"
done
grep -q "^ Architecture: all$" <<<"$(dpkg-deb -I "$data")" || fail "the data package is not architecture-independent"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for dep in flail-arena-data fonts-noto-cjk ca-certificates libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
           libsdl2-mixer-2.0-0 libbox2d2 libcurl4 libfmt9 libfontconfig1 libstdc++6; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done
echo "deb check: depends on $depends"

files=$( (dpkg-deb -c "$deb"; dpkg-deb -c "$data") | awk '{print $6}')
id=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed -n 's|^./usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$id" ] || fail "no desktop entry"
for f in ./usr/games/flail ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/512x512/apps/$id.png \
         ./usr/share/man/man6/flail.6.gz ./usr/share/doc/flail-arena/copyright \
         ./usr/share/doc/flail-arena/changelog.gz ./usr/share/doc/flail-arena-data/copyright \
         ./usr/share/games/flail-arena/assets/Jsons/Card.json ./usr/share/games/flail-arena/assets/manifest.json \
         ./usr/share/games/flail-arena/assets/config/credits.json; do
  grep -qx "$f" <<<"$files" || fail "packages lack $f"
done
grep -q '^./usr/share/games/flail-arena/assets/Art/.*\.png$' <<<"$files" || fail "package holds no art"
grep -q '^./usr/share/games/flail-arena/assets/Music/.*\.ogg$' <<<"$files" || fail "package holds no Ogg music"
echo "deb check: $(wc -l <<<"$files") entries in place"

if command -v lintian >/dev/null; then
  lintian --info --display-info "$deb" "$data" >"$build/lintian.txt" 2>&1 || true
  cat "$build/lintian.txt"
  grep -Eq '^[EW]: ' "$build/lintian.txt" && fail "lintian reports errors or warnings"
  echo "deb check: lintian: no error, no warning"
fi

if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null; then
  echo "deb check: not root or no debootstrap: the install on a clean Debian 12 was not tried"
  exit 0
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.log" 2>&1 ||
    fail "debootstrap failed (see $root.log)"
fi
mounted=()
cleanup() { for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done; }
trap cleanup EXIT
bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounted=("$root$1" "${mounted[@]}"); }
bind /proc
bind /dev
[ -n "${DISPLAY:-}" ] && bind /tmp/.X11-unix
cp "$deb" "$data" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root apt-get update -q >/dev/null || fail "apt-get update failed in the clean root"
# A root kept from an earlier check goes back to bare: the package and what it brought leave.
in_root apt-get purge -y -q flail-arena flail-arena-data >/dev/null 2>&1 || true
in_root apt-get autoremove --purge -y -q >/dev/null 2>&1 || true
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" "/tmp/$(basename "$data")" >"$root.install.log" 2>&1 ||
  { tail -20 "$root.install.log"; fail "apt-get could not install the package"; }
echo "deb check: installed in a clean Debian 12 root with $(grep -c '^Setting up' "$root.install.log") packages"
in_root rm -rf /tmp/flail-data /tmp/flail-shot.png
in_root /bin/sh -c 'cd / && /usr/games/flail --headless --frames 240 --data-dir /tmp/flail-data --screenshot /tmp/flail-shot.png --screenshot-frames 200' \
  >/dev/null 2>&1 || fail "the installed game did not run headless"
[ -s "$root/tmp/flail-shot.png" ] || fail "the installed game took no screenshot"
if grep -Eq "Resources: missing|Text: no font|not installed; Chinese|cannot open font" "$root/tmp/flail-data/log.txt"; then
  grep -E "Resources: missing|Text: no font|not installed; Chinese|cannot open font" "$root/tmp/flail-data/log.txt" | head; fail "the installed game misses files"
fi
echo "deb check: the installed game ran headless (screenshot $root/tmp/flail-shot.png)"
if [ -n "${DISPLAY:-}" ]; then
  in_root env DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy /bin/sh -c \
    'cd / && /usr/games/flail --window 1280x720 --frames 200 --data-dir /tmp/flail-data-w --screenshot /tmp/flail-window.png --screenshot-frames 150' \
    >/dev/null 2>&1 || fail "the installed game did not run in a window"
  echo "deb check: the installed game ran in a window on $DISPLAY (screenshot $root/tmp/flail-window.png)"
fi
