#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays the tutorial battle with the three new-player bots of `--player` and prints their table.

Each run starts the real game headless from a fresh install (only the privacy consent and an
adult's sign-in stored, so the first battle is the tutorial), taps into the tutorial, and lets the
bot play until a result window opens. The bots read only the screen and never press fire:

- idle:   stands still for the first 5 s (reading the hint), then circles the stick;
- circle: circles the stick from the start, a turn in 1 to 2.5 s;
- chase:  drags the stick towards the nearest enemy on screen, reacting 250-450 ms late, with aim error.

A fresh install holds no repair tool, so a death ends the battle (a bot offered the revive takes it,
and the table says so).

Seeds go round the four aspects (4:3, 16:9, 19.5:9, 21:9), so every aspect gets a quarter of them.

    scripts/newplayers.py                       # 40 seeds each, the release build if there is one
    scripts/newplayers.py --seeds 8 --models chase --verbose
"""
import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

from gamerun import default_exe, signed_in_install

ASPECTS = [("4:3", 1440, 1080), ("16:9", 1920, 1080), ("19.5:9", 2340, 1080), ("21:9", 2520, 1080)]
RESULTS = "Canvas/Pop/WinPop(Clone)|Canvas/Pop/EndPop(Clone)"
FIRST = 101  # the tutorial's first fight


def battle(exe, assets, model, seed):
    aspect, w, h = ASPECTS[(seed - 1) % len(ASPECTS)]
    with tempfile.TemporaryDirectory() as data:
        signed_in_install(data, "Newcomer")
        end = os.path.join(data, "end.json")
        script = ("wait 4\ntapxy 960 540\nwait 3\ntap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\n"
                  f"wait-for Canvas/Hud/Hud(Clone) 10\nwait-for {RESULTS} 900\ndump {end}\nquit\n")
        with open(os.path.join(data, "s.txt"), "w") as f:
            f.write(script)
        env = dict(os.environ, LSAN_OPTIONS="detect_leaks=0", SDL_AUDIODRIVER="dummy")
        p = subprocess.run([exe, "--headless", "--mute", "--window", f"{w}x{h}", "--player", model, "--seed",
                            str(seed), "--data-dir", data, "--script", os.path.join(data, "s.txt")] + assets,
                           env=env, capture_output=True, text=True)
        log = ""
        for name in ("log.1.txt", "log.txt"):
            try:
                with open(os.path.join(data, name), encoding="utf-8", errors="replace") as f:
                    log += f.read()
            except OSError:
                pass
        try:
            with open(end) as f:
                e = json.load(f)
        except (OSError, ValueError):
            e = None
    r = {"model": model, "seed": seed, "aspect": aspect, "result": "stuck", "first_lost": False,
         "first_hearts": None, "hearts": 0.0, "died_at": None, "deaths": 0}
    for m in re.finditer(r"Player bot: left level (\d+) with health [-\d.]+ \(lost ([-\d.]+)\)", log):
        lost = float(m.group(2))
        r["hearts"] += lost
        r.setdefault("by_level", {})[int(m.group(1))] = lost
        if int(m.group(1)) == FIRST:
            r["first_hearts"] = lost
    m = re.search(r"Player bot: \w+, a turn in ([\d.]+) s, reaction ([\d.]+) s", log)
    if m:
        r["turn"], r["reaction"] = float(m.group(1)), float(m.group(2))
    deaths = [int(x) for x in re.findall(r"Player bot: died at level (\d+)", log)]
    r["deaths"] = len(deaths)
    if deaths:
        r["died_at"] = deaths[0]
        r["first_lost"] = deaths[0] == FIRST
    if p.returncode == 0 and e:
        paths = {o.get("path") for o in e["objects"]}
        r["result"] = "won" if "Canvas/Pop/WinPop(Clone)" in paths else "lost"
        if r["result"] == "lost" and len(deaths) == r["deaths"] and r["deaths"] == 0:
            # the defeat window came in the frame of the death, before the bot could say so
            lv = e["prefs"].get("GameLvId", {})
            r["died_at"] = lv.get("v") if isinstance(lv, dict) else lv
            r["deaths"] = 1
            r["first_lost"] = r["died_at"] == FIRST
            if r["first_lost"]:
                r["first_hearts"] = 2.0
    if r["first_lost"]:  # a death in the first fight: every heart it had
        r["first_hearts"] = 2.0
    return r


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=None)
    ap.add_argument("--seeds", type=int, default=40)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--models", default="idle,circle,chase")
    ap.add_argument("--assets", default=None, help="another assets folder (tables to try)")
    ap.add_argument("--verbose", action="store_true", help="one line per battle too")
    a = ap.parse_args()
    assets = ["--assets", a.assets] if a.assets else []
    exe = a.exe or default_exe()
    models = a.models.split(",")
    jobs = [(m, s) for m in models for s in range(1, a.seeds + 1)]
    out = {m: [] for m in models}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for r in pool.map(lambda j: battle(exe, assets, *j), jobs):
            out[r["model"]].append(r)
            if a.verbose:
                print(f"{r['model']:6} seed {r['seed']:3} {r['aspect']:6}: {r['result']:5} first fight lost "
                      f"{r['first_hearts']} hearts, deaths {r['deaths']} (first at {r['died_at']}); "
                      f"a turn in {r.get('turn', 0):.2f} s, reaction {r.get('reaction', 0):.2f} s; hearts by level "
                      f"{r.get('by_level', {})}", flush=True)
    print("| model | seeds | first fight lost | hearts lost in the first fight (mean, max) | tutorial won |")
    print("|---|---|---|---|---|")
    for m in models:
        rs = out[m]
        first = [r["first_hearts"] for r in rs if r["first_hearts"] is not None]
        hearts = f"{statistics.mean(first):.2f}, {max(first):.0f}" if first else "-"
        won = sum(r["result"] == "won" for r in rs)
        clean = sum(r["result"] == "won" and r["deaths"] == 0 for r in rs)
        lost_first = sum(r["first_lost"] for r in rs)
        stuck = sum(r["result"] == "stuck" for r in rs)
        note = f" ({stuck} stuck)" if stuck else ""
        revived = f", {won - clean} after a revive" if won > clean else ""
        print(f"| {m} | {len(rs)} | {lost_first} | {hearts} | {won} ({100 * won / len(rs):.0f} %){revived}{note} |")


if __name__ == "__main__":
    main()
