#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Frames that wait for the disk: plays a bot session on the real executable with a disk made slow
on purpose (every fsync sleeps, through an LD_PRELOAD shim built from scripts/slow_fsync.c) and
reads the frame figures the game logs when it quits: how many frames, how many took more than
16.7 ms of work, the worst, and the worst of the frames that handed saves to the writer.

  scripts/disk_stalls.py --exe build/release/flail --minutes 20              # headless
  scripts/disk_stalls.py --exe build/release/flail --minutes 20 --window     # under Xvfb

Headless, the session is that much game time (60 frames a second of it); in a window, that much
wall time. The profile is a returning player's, so the bot plays battle after battle. Exit status 1
when a frame that saved took more than 16.7 ms.
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FRAMES = re.compile(r"Frames: (\d+) timed, (\d+) over 16\.7 ms, the worst ([\d.]+) ms \(frame (\d+)\); "
                    r"(\d+) handed saves to the writer, the worst of them ([\d.]+) ms")
SAVED = "保存成功"


def build_shim(work):
    so = os.path.join(work, "slow_fsync.so")
    subprocess.check_call(["cc", "-shared", "-fPIC", "-O2", "-o", so, os.path.join(HERE, "slow_fsync.c"), "-ldl"])
    return so


def returning_player(data):
    os.makedirs(os.path.join(data, "Account"))
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump({"SetPrivacy": {"t": "i", "v": 1}}, f)
    with open(os.path.join(data, "Account", "account.json"), "w") as f:
        json.dump({"objectId": "0123456789abcdef01234567", "nickname": "Disk", "birth": "1990-03-07",
                   "idNumber": "110*************39"}, f)


def game_pids(root, name):
    """The processes named `name` among the descendants of `root`."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open("/proc/%s/comm" % entry) as f:
                comm = f.read().strip()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(entry), comm))
    found, todo = [], [root]
    while todo:
        for pid, comm in children.get(todo.pop(), []):
            todo.append(pid)
            if comm == name[:15]:
                found.append(pid)
    return found


def session(exe, work, shim, fsync_ms, minutes, window, seed):
    data = os.path.join(work, "data-%s-%d" % ("window" if window else "headless", fsync_ms))
    returning_player(data)
    cmd = [exe, "--mute", "--autoplay", "--verbose", "--seed", str(seed), "--data-dir", data]
    if window:
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"] + cmd + ["--window", "1280x720"]
    else:
        cmd += ["--headless", "--frames", str(int(minutes * 60 * 60))]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", SLOW_FSYNC_MS=str(fsync_ms))
    if fsync_ms > 0:
        env["LD_PRELOAD"] = shim
    log = os.path.join(work, os.path.basename(data) + ".log")
    with open(log, "wb") as out:
        p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=env, start_new_session=True)
        try:
            p.wait(timeout=minutes * 60 if window else None)
        except subprocess.TimeoutExpired:
            # SDL turns TERM into a quit: the game logs its figures and saves as a player's quit would.
            # Only the game is told, not the display server around it.
            for pid in game_pids(p.pid, os.path.basename(exe)):
                os.kill(pid, signal.SIGTERM)
            p.wait(timeout=120)
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    m = FRAMES.search(text)
    if not m:
        return None, text.count(SAVED), log
    return tuple(float(g) for g in m.groups()), text.count(SAVED), log


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--minutes", type=float, default=20)
    ap.add_argument("--window", action="store_true", help="in a window under Xvfb, for wall-clock minutes")
    ap.add_argument("--fsync-ms", type=int, default=100, help="how long each fsync sleeps")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", action="store_true", help="keep the logs and profiles")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="flail-disk-")
    shim = build_shim(work)
    start = time.time()
    figures, saved, log = session(args.exe, work, shim, args.fsync_ms, args.minutes, args.window, args.seed)
    mode = "window" if args.window else "headless"
    if figures is None:
        print("%s: no frame figures in the log (%s)" % (mode, log))
        return 2
    frames, over, worst, worst_at, saving, worst_saving = figures
    print("%s, fsync +%d ms, %.1f min: %d frames, %d over 16.7 ms, worst %.1f ms (frame %d); "
          "%d frames handed saves over, worst of them %.2f ms; %d files landed (保存成功); %.0f s wall" % (
              mode, args.fsync_ms, args.minutes, frames, over, worst, worst_at, saving, worst_saving, saved,
              time.time() - start))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("kept", work)
    return 1 if worst_saving > 16.7 else 0


if __name__ == "__main__":
    sys.exit(main())
