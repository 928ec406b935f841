#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time in a window: the real executable started again and again on a fresh returning
player's profile under a virtual X server, with SDL's software renderer, pinned to one core. Prints,
for each run and as min/median, when the first frame was shown and when the loading bar took its
first step (its own 0.1 s pace), in milliseconds from the process start: the clock is read on the
monotonic clock just before the program is started (so the loading of its shared libraries and its
static set-up count), and the game logs the same clock at those two moments.

  scripts/startup_time.py --exe build/release/flail --runs 10 [--core 3] [--size 1920x1080]

Goals: the first frame within 100 ms, the bar moving within 250 ms.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST = re.compile(r"Start-up: the first frame shown \d+ ms after start \(at ([\d.]+) ms on the monotonic clock\)")
BAR = re.compile(r"Start-up: the loading bar moves \d+ ms after start \(at ([\d.]+) ms on the monotonic clock\)")


def one_run(exe, size):
    d = tempfile.mkdtemp(prefix="flail-startup-")
    try:
        data = os.path.join(d, "data")
        os.makedirs(os.path.join(data, "Account"))
        with open(os.path.join(data, "prefs.json"), "w") as f:
            f.write('{"SetPrivacy": {"t": "i", "v": 1}}')
        with open(os.path.join(data, "Account", "account.json"), "w") as f:
            f.write('{"objectId": "0123456789abcdef01234567", "nickname": "Startup", "birth": "1990-03-07",'
                    ' "idNumber": "110*************39"}')
        env = dict(os.environ, SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        cmd = [exe, "--window", size, "--mute", "--frames", "60", "--data-dir", data]
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC) / 1e6  # before the fork and the exec
        subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        log = open(os.path.join(data, "log.txt"), encoding="utf-8", errors="replace").read()
        first, bar = FIRST.search(log), BAR.search(log)
        return (round(float(first.group(1)) - start) if first else None,
                round(float(bar.group(1)) - start) if bar else None)
    finally:
        shutil.rmtree(d, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--core", type=int, default=3)
    ap.add_argument("--size", default="1920x1080")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):  # start a virtual X server and run again inside it
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable] + sys.argv)
    # Pinned here, so the game is started straight from this process (no launcher in between) and
    # inherits the core.
    os.sched_setaffinity(0, {a.core})
    firsts, bars = [], []
    for i in range(a.runs):
        first, bar = one_run(os.path.abspath(a.exe), a.size)
        print(f"run {i + 1}: first frame {first} ms, bar moving {bar} ms")
        if first is None or bar is None:
            print("the log lacks a start-up line", file=sys.stderr)
            return 1
        firsts.append(first)
        bars.append(bar)
    print(f"first frame: min {min(firsts)} ms, median {statistics.median(firsts):.0f} ms (goal 100)")
    print(f"loading bar moving: min {min(bars)} ms, median {statistics.median(bars):.0f} ms (goal 250)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
