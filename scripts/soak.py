#!/usr/bin/env python3
"""Soak: autoplay battles on the real executable, one fresh profile per process, several processes
side by side. Reports crashes (a non-zero status, a signal or a sanitizer report), the peak resident
memory of each process and its growth from the battle's start to its end.

  scripts/soak.py --exe build/release/flail --battles 500 --jobs 4

Each process boots, opens the tutorial battle and lets the bot play it to its end (the bot does not
start another battle from the result window). Exit status 1 when a process crashed.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

SCRIPT = """wait 4
tapxy 960 540
wait 2
tap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn
wait 2
expect Field/EnemyArea
wait {seconds}
"""


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def battle(exe, seed, seconds):
    with tempfile.TemporaryDirectory(prefix="flail-soak-") as work:
        script = os.path.join(work, "s.txt")
        with open(script, "w") as f:
            f.write(SCRIPT.format(seconds=seconds))
        log = os.path.join(work, "out.txt")
        with open(log, "w") as out:
            p = subprocess.Popen([exe, "--headless", "--mute", "--autoplay", "--seed", str(seed), "--data-dir",
                                  os.path.join(work, "data"), "--script", script], stdout=out, stderr=subprocess.STDOUT,
                                 env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
            samples = []
            while p.poll() is None:
                r = rss_kib(p.pid)
                if r:
                    samples.append(r)
                time.sleep(0.2)
        with open(log, errors="replace") as f:
            text = f.read()
        crashed = p.returncode != 0 or "Sanitizer" in text or "runtime error" in text
        # Growth over the battle: from the first sample after the set-up to the last one.
        start = samples[len(samples) // 4] if samples else 0
        end = samples[-1] if samples else 0
        return {"seed": seed, "status": p.returncode, "crashed": crashed, "peak": max(samples, default=0),
                "growth": (end - start) / start if start else 0.0,
                "tail": text[-2000:] if crashed else ""}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--battles", type=int, default=8)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--seconds", type=float, default=90, help="game seconds the bot plays each battle")
    args = ap.parse_args()
    results = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for r in pool.map(lambda s: battle(args.exe, s, args.seconds), range(1, args.battles + 1)):
            results.append(r)
            print("battle %d: status %s, peak %d KiB, growth %+.1f %%%s" % (
                r["seed"], r["status"], r["peak"], 100 * r["growth"], " CRASH" if r["crashed"] else ""), flush=True)
            if r["crashed"]:
                print(r["tail"])
    crashes = sum(r["crashed"] for r in results)
    peaks = [r["peak"] for r in results]
    growth = max(r["growth"] for r in results) if results else 0
    print("battles %d, crashes %d, peak RSS %d KiB (first %d, last %d), largest growth in a battle %+.1f %%" % (
        len(results), crashes, max(peaks, default=0), peaks[0] if peaks else 0, peaks[-1] if peaks else 0,
        100 * growth))
    return 1 if crashes else 0


if __name__ == "__main__":
    sys.exit(main())
