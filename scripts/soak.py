#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Soak: autoplay battles on the real executable, many in one process and several processes side by
side. Each process gets a fresh profile of a returning player (consent given, a sign-in stored), so
`--autoplay` with no script taps through the loading screen, starts the hardest unlocked difficulty
and goes home after each result, battle after battle.

  scripts/soak.py --exe build/release/flail --battles 500 --processes 4

Reports crashes (a process that ends before its battles are done, ends with a non-zero status after
the stop, or prints a sanitizer report), stalls (no result for --stall seconds), the peak resident
memory of each process and the growth of its resident memory, sampled at each result (the same
screen each time): the highest sample of the second half of its battles against the highest of the
first half, so the first battles' loading (the tutorial, then the harder levels' art) counts as the
base and a leak of any size per battle shows. Exit status 1 on a crash or a stall.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

# What the bot logs when it presses a result window's way home: one battle has ended.
RESULT_TAPS = ("自动游戏: 点击 Home", "自动游戏: 点击 Next")
SANITIZER = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


def returning_player(data):
    os.makedirs(os.path.join(data, "Account"))
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump({"SetPrivacy": {"t": "i", "v": 1}}, f)
    with open(os.path.join(data, "Account", "account.json"), "w") as f:
        json.dump({"objectId": "0123456789abcdef01234567", "nickname": "Soak", "birth": "1990-03-07",
                   "idNumber": "110*************39"}, f)


def status_kib(pid, field):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def soak_process(exe, seed, battles, stall):
    """Runs one process until it has shown `battles` results; its figures."""
    with tempfile.TemporaryDirectory(prefix="flail-soak-") as work:
        data = os.path.join(work, "data")
        returning_player(data)
        p = subprocess.Popen([exe, "--headless", "--mute", "--autoplay", "--verbose", "--seed", str(seed),
                              "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"), start_new_session=True)
        results = []  # (wall seconds, VmRSS KiB) at each result
        tail = collections.deque(maxlen=40)
        sanitizer = []
        peak = [0]
        last_result = [time.monotonic()]

        def read():
            for raw in p.stdout:
                line = raw.decode("utf-8", "replace").rstrip("\n")
                tail.append(line)
                if any(s in line for s in SANITIZER):
                    sanitizer.append(line)
                if any(t in line for t in RESULT_TAPS):
                    results.append((time.monotonic(), status_kib(p.pid, "VmRSS") or 0))
                    last_result[0] = time.monotonic()
                    peak[0] = max(peak[0], status_kib(p.pid, "VmHWM") or 0)
                    if len(results) >= battles:
                        os.killpg(p.pid, signal.SIGTERM)  # the game saves and ends

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        stalled = False
        started = time.monotonic()
        while p.poll() is None:
            time.sleep(0.5)
            hwm = status_kib(p.pid, "VmHWM")
            if hwm:
                peak[0] = max(peak[0], hwm)
            if len(results) < battles and time.monotonic() - last_result[0] > stall:
                stalled = True
                os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        reader.join(timeout=10)
        done = len(results) >= battles
        crashed = not stalled and (not done or p.returncode != 0 or bool(sanitizer))
        samples = [r for _, r in results]
        half = len(samples) // 2
        first = max(samples[:half], default=0)
        second = max(samples[half:], default=0)
        return {"seed": seed, "battles": len(results), "status": p.returncode, "crashed": crashed,
                "stalled": stalled, "peak": peak[0], "first": first, "second": second,
                "growth": (second - first) / first if first else 0.0, "seconds": time.monotonic() - started,
                "tail": "\n".join(sanitizer[:5] + list(tail)) if crashed or stalled else ""}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--battles", type=int, default=8, help="battles in all, shared among the processes")
    ap.add_argument("--processes", type=int, default=2, help="processes side by side")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--stall", type=float, default=600, help="seconds without a result that count as a stall")
    args = ap.parse_args()
    share = [args.battles // args.processes + (i < args.battles % args.processes) for i in range(args.processes)]
    with concurrent.futures.ThreadPoolExecutor(args.processes) as pool:
        results = list(pool.map(lambda i: soak_process(args.exe, args.seed + i, share[i], args.stall),
                                [i for i in range(args.processes) if share[i]]))
    for r in results:
        print("process seed %d: %d battles in %.0f s, status %s, peak RSS %d KiB, RSS at the results of the first "
              "half at most %d KiB, of the second half %d KiB (%+.1f %%)%s" % (
                  r["seed"], r["battles"], r["seconds"], r["status"], r["peak"], r["first"], r["second"],
                  100 * r["growth"], " CRASH" if r["crashed"] else (" STALL" if r["stalled"] else "")))
        if r["tail"]:
            print(r["tail"])
    crashes = sum(r["crashed"] for r in results)
    stalls = sum(r["stalled"] for r in results)
    print("battles %d in %d processes, crashes %d, stalls %d, peak RSS %d KiB, largest RSS growth %+.1f %%" % (
        sum(r["battles"] for r in results), len(results), crashes, stalls, max(r["peak"] for r in results),
        100 * max(r["growth"] for r in results)))
    return 1 if crashes or stalls else 0


if __name__ == "__main__":
    sys.exit(main())
