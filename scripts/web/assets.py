#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prepares the web build's assets from the generated ones: smaller to download.

  assets.py SOURCE-ASSETS OUT-DIR REPO-ROOT

- sounds longer than a moment and the music become Ogg Vorbis (oggenc); the resource paths keep
  their names, and the engine finds "Music/Fire" as .wav or .ogg;
- pictures become palette PNGs where that costs no visible quality (pngquant, 80-100 quality; a
  picture that cannot keep it, or grows, stays as it was);
- the CJK font is cut to the characters the game can show (its tables and its code) and GB2312's
  first level, the common characters a typed nickname uses (fontTools' subsetter);
- config/services.json names the page's own time endpoint and the shipped font.
Only changed files are rewritten, so a second run costs little.
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import wave
from pathlib import Path

FONT = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
FONT_INDEX = 2  # Noto Sans CJK SC
FONT_OUT = "Fonts/NotoSansCJKsc-Game.otf"
OGG_FROM_SECONDS = 0.5  # shorter effects stay WAV: nothing to gain, and no decoding on the first play


def newer(src: Path, dst: Path) -> bool:
    return not dst.exists() or src.stat().st_mtime > dst.stat().st_mtime


def wav_seconds(p: Path) -> float:
    try:
        with wave.open(str(p)) as w:
            return w.getnframes() / float(w.getframerate())
    except (wave.Error, EOFError):
        return 0.0


def quantize(src: Path, dst: Path):
    dst.parent.mkdir(parents=True, exist_ok=True)
    tmp = dst.with_name(dst.name + ".tmp")
    r = subprocess.run(["pngquant", "--quality=80-100", "--speed=3", "--skip-if-larger", "--strip", "--force",
                        "--output", str(tmp), str(src)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if r.returncode == 0 and tmp.exists():
        os.replace(tmp, dst)
    else:  # 98: no smaller, 99: the quality would suffer
        tmp.unlink(missing_ok=True)
        shutil.copy2(src, dst)
    os.utime(dst)


def shown_characters(repo: Path, assets: Path) -> set:
    chars = set(chr(c) for c in range(0x20, 0x7F))
    roots = [assets / "Jsons", repo / "game", repo / "content", repo / "engine"]
    for root in roots:
        for f in root.rglob("*"):
            if f.suffix in (".json", ".cpp", ".h") and f.is_file():
                chars.update(c for c in f.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F)
    return chars


def common_hanzi() -> set:
    out = set()
    for hi in range(0xB0, 0xD8):  # GB2312 level 1: rows 16-55
        for lo in range(0xA1, 0xFF):
            try:
                out.add(bytes([hi, lo]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    for hi in range(0xA1, 0xA4):  # full-width punctuation, symbols and forms
        for lo in range(0xA1, 0xFF):
            try:
                out.add(bytes([hi, lo]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return out


def main():
    src, out, repo = (Path(a) for a in sys.argv[1:4])
    # A change of how files are made here makes them all again.
    recipe = Path(__file__).read_bytes()
    stamp = out.parent / (out.name + "-recipe")
    if not stamp.exists() or stamp.read_bytes() != recipe:
        shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True, exist_ok=True)
    wanted = set()
    pictures = []
    changed = False
    for f in src.rglob("*"):
        if not f.is_file() or f.parts[len(src.parts)] == "Desktop":
            continue
        rel = f.relative_to(src)
        dst = out / rel
        if f.suffix == ".wav" and wav_seconds(f) >= OGG_FROM_SECONDS:
            dst = dst.with_suffix(".ogg")
            if newer(f, dst):
                changed = True
                dst.parent.mkdir(parents=True, exist_ok=True)
                subprocess.run(["oggenc", "-Q", "-q", "3", "-o", str(dst), str(f)], check=True)
        elif rel.as_posix() == "config/services.json":
            settings = json.loads(f.read_text(encoding="utf-8"))
            # The page's own origin answers the time (scripts/web/serve.py serves it uncached).
            settings["TimeServerUrl"] = "/time"
            settings["FLAIL_FONT"] = FONT_OUT
            text = json.dumps(settings, indent=2, ensure_ascii=False) + "\n"
            if not dst.exists() or dst.read_text(encoding="utf-8") != text:
                changed = True
                dst.parent.mkdir(parents=True, exist_ok=True)
                dst.write_text(text, encoding="utf-8")
        elif f.suffix == ".png" and shutil.which("pngquant"):
            if newer(f, dst):
                pictures.append((f, dst))
        elif newer(f, dst):
            changed = True
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(f, dst)
        wanted.add(dst)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda job: quantize(*job), pictures))
    changed = changed or bool(pictures)
    # Files the generator no longer makes (or that became Ogg) go.
    for f in list(out.rglob("*")):
        if f.is_file() and f not in wanted and f.relative_to(out).as_posix() != FONT_OUT:
            f.unlink()
            changed = True

    font = out / FONT_OUT
    chars = shown_characters(repo, src) | common_hanzi()
    listing = out.parent / (out.name + "-font-chars.txt")
    text = "".join(sorted(chars))
    if not font.exists() or not listing.exists() or listing.read_text(encoding="utf-8") != text:
        font.parent.mkdir(parents=True, exist_ok=True)
        listing.write_text(text, encoding="utf-8")
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(FONT), f"--font-number={FONT_INDEX}",
                        f"--text-file={listing}", f"--output-file={font}",
                        # The game shapes no text (no harfbuzz): no layout tables, no hints.
                        "--layout-features=", "--no-hinting"], check=True)
        changed = True
    stamp.write_bytes(recipe)
    # The page's data package is linked again only when this tree changed.
    marker = out.parent / (out.name + "-changed")
    if changed or not marker.exists():
        marker.touch()


if __name__ == "__main__":
    main()
