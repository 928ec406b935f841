#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks that it installs and runs on a clean Debian 12.
#
#   1. cpack -G DEB in BUILD_DIR (a release build wants -DFLAIL_TESTS=OFF -DFLAIL_BENCH=OFF only);
#   2. the control fields (dpkg-deb -I): name, section, the run-time libraries and the font;
#   3. the file list (dpkg-deb -c): the executable, the desktop entry, the icon, tables, art, sound;
#   4. as root with debootstrap and Debian's archive at hand: a minimal Debian 12 root in ROOT
#      (made once, then reused), the package installed there by apt, which brings its dependencies,
#      and the installed game run inside it headless (a screenshot, no missing asset, the font found)
#      and, when DISPLAY is set, in a window on that display.
# Usage: check_deb.sh BUILD_DIR [ROOT]      (ROOT defaults to /var/tmp/flail-deb12-root)
set -euo pipefail
build=$(cd "$1" && pwd)
root=${2:-/var/tmp/flail-deb12-root}
fail() { echo "deb check: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack failed"
deb=$(ls -t "$build"/flail-arena_*.deb | head -1)
echo "deb check: built $(basename "$deb")"

info=$(dpkg-deb -I "$deb")
for field in "Package: flail-arena" "Section: games" "Architecture: amd64"; do
  grep -q "^ $field$" <<<"$info" || fail "control lacks '$field'"
done
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for dep in fonts-noto-cjk ca-certificates libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
           libsdl2-mixer-2.0-0 libbox2d2 libcurl4 libfmt9 libfontconfig1 libstdc++6; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done
echo "deb check: depends on $depends"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/flail ./usr/share/applications/flail-arena.desktop \
         ./usr/share/icons/hicolor/256x256/apps/flail-arena.png \
         ./usr/share/flail-arena/assets/Jsons/Card.json ./usr/share/flail-arena/assets/manifest.json; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done
grep -q '^./usr/share/flail-arena/assets/Art/.*\.png$' <<<"$files" || fail "package holds no art"
grep -q '^./usr/share/flail-arena/assets/.*\.wav$' <<<"$files" || fail "package holds no sound"
echo "deb check: $(wc -l <<<"$files") entries in place"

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
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root apt-get update -q >/dev/null || fail "apt-get update failed in the clean root"
# A root kept from an earlier check goes back to bare: the package and what it brought leave.
in_root apt-get purge -y -q flail-arena >/dev/null 2>&1 || true
in_root apt-get autoremove --purge -y -q >/dev/null 2>&1 || true
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" >"$root.install.log" 2>&1 ||
  { tail -20 "$root.install.log"; fail "apt-get could not install the package"; }
echo "deb check: installed in a clean Debian 12 root with $(grep -c '^Setting up' "$root.install.log") packages"
in_root rm -rf /tmp/flail-data /tmp/flail-shot.png
in_root /bin/sh -c 'cd / && flail --headless --frames 240 --data-dir /tmp/flail-data --screenshot /tmp/flail-shot.png --screenshot-frames 200' \
  >/dev/null 2>&1 || fail "the installed game did not run headless"
[ -s "$root/tmp/flail-shot.png" ] || fail "the installed game took no screenshot"
if grep -Eq "Resources: missing|Text: no font|not installed; Chinese|cannot open font" "$root/tmp/flail-data/log.txt"; then
  grep -E "Resources: missing|Text: no font|not installed; Chinese|cannot open font" "$root/tmp/flail-data/log.txt" | head; fail "the installed game misses files"
fi
echo "deb check: the installed game ran headless (screenshot $root/tmp/flail-shot.png)"
if [ -n "${DISPLAY:-}" ]; then
  in_root env DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy /bin/sh -c \
    'cd / && flail --window 1280x720 --frames 200 --data-dir /tmp/flail-data-w --screenshot /tmp/flail-window.png --screenshot-frames 150' \
    >/dev/null 2>&1 || fail "the installed game did not run in a window"
  echo "deb check: the installed game ran in a window on $DISPLAY (screenshot $root/tmp/flail-window.png)"
fi
