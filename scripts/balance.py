#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays whole battles with the --autoplay bot from fresh installs and prints the play balance.

For each difficulty (tutorial, normal, hard) and each seed it starts the real game headless,
taps into the level slot, lets the bot play until a result window opens, and reads the outcome and
the battle's game time from the state dumps. Prints one row per difficulty:

    scripts/balance.py                 # 20 seeds each, the release build if there is one
    scripts/balance.py --seeds 40 --jobs 6 --exe build/debug/flail
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

from gamerun import default_exe, signed_in_install

NAMES = {0: "tutorial", 1: "normal", 2: "hard"}
SLOT = "Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn"
RESULTS = "Canvas/Pop/WinPop(Clone)|Canvas/Pop/EndPop(Clone)|Canvas/Pop/ItemUsePop(Clone)"


ASSETS = []  # --assets DIR, when given


def run(exe, data, script, seed=1):
    with open(os.path.join(data, "s.txt"), "w") as f:
        f.write(script)
    env = dict(os.environ, LSAN_OPTIONS="detect_leaks=0", SDL_AUDIODRIVER="dummy")
    p = subprocess.run([exe, "--headless", "--autoplay", "--mute", "--seed", str(seed), "--data-dir", data,
                        "--script", os.path.join(data, "s.txt")] + ASSETS, env=env, capture_output=True, text=True)
    return p.returncode


def unlocked_install(data):
    """A fresh install with every difficulty unlocked (as after winning the tutorial and normal), the
    privacy consent given and an adult's sign-in stored, so the sign-in panel goes by itself."""
    signed_in_install(data, "Balance", {"DiffMax": 2})


def load(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def slot_positions(exe):
    with tempfile.TemporaryDirectory() as data:
        unlocked_install(data)
        home = os.path.join(data, "home.json")
        run(exe, data, f"wait 4\ntapxy 960 540\nwait 3\ndump {home}\nquit\n")
        d = load(home)
        if not d:
            sys.exit("could not reach the home screen")
        slots = [o["position"] for o in d["objects"] if o.get("path") == SLOT]
        if len(slots) != 3:
            sys.exit(f"expected 3 level slots, found {len(slots)}")
        return slots


def battle(exe, slots, difficulty, seed):
    with tempfile.TemporaryDirectory() as data:
        unlocked_install(data)
        x, y = slots[difficulty]
        start, end = os.path.join(data, "start.json"), os.path.join(data, "end.json")
        script = f"wait 4\ntapxy 960 540\nwait 3\ntapxy {x} {y}\nwait 1\n"
        if difficulty > 0:  # no repair tool: start anyway
            script += "tap Canvas/Pop/ItemGetPop(Clone)/Panel/Start\n"
        script += (f"wait-for Canvas/Hud/Hud(Clone) 10\ndump {start}\n"
                   f"wait-for {RESULTS} 2400\ndump {end}\nquit\n")
        status = run(exe, data, script, seed)
        s, e = load(start), load(end)
        if status != 0 or not s or not e:
            return {"seed": seed, "result": "stuck", "minutes": None, "level": None}
        paths = {o.get("path") for o in e["objects"]}
        won = "Canvas/Pop/WinPop(Clone)" in paths
        lv = e["prefs"].get("GameLvId", {})
        return {"seed": seed, "result": "won" if won else "lost",
                "minutes": (e["clock"]["time"] - s["clock"]["time"]) / 60,
                "level": lv.get("v") if isinstance(lv, dict) else lv}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=None)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--difficulties", default="0,1,2")
    ap.add_argument("--assets", default=None, help="another assets folder (tables to try)")
    ap.add_argument("--verbose", action="store_true", help="one line per battle too")
    a = ap.parse_args()
    if a.assets:
        ASSETS.extend(["--assets", a.assets])
    exe = a.exe or default_exe()
    slots = slot_positions(exe)
    diffs = [int(d) for d in a.difficulties.split(",")]
    jobs = [(d, s) for d in diffs for s in range(1, a.seeds + 1)]
    out = {d: [] for d in diffs}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for (d, s), r in zip(jobs, pool.map(lambda j: battle(exe, slots, *j), jobs)):
            out[d].append(r)
            if a.verbose:
                print(f"{NAMES[d]:8} seed {s:3}: {r['result']:5} "
                      f"{'-' if r['minutes'] is None else format(r['minutes'], '.1f')} min level {r['level']}")
    print(f"| difficulty | battles | won | lost | stuck | won % | game minutes, median (min-max) |")
    print(f"|---|---|---|---|---|---|---|")
    for d in diffs:
        rs = out[d]
        won = sum(r["result"] == "won" for r in rs)
        lost = sum(r["result"] == "lost" for r in rs)
        stuck = sum(r["result"] == "stuck" for r in rs)
        mins = [r["minutes"] for r in rs if r["minutes"] is not None]
        span = f"{statistics.median(mins):.1f} ({min(mins):.1f}-{max(mins):.1f})" if mins else "-"
        print(f"| {NAMES[d]} | {len(rs)} | {won} | {lost} | {stuck} | {100 * won / len(rs):.0f} % | {span} |")


if __name__ == "__main__":
    main()
