#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the game's sound output over a whole battle with every boss.

Plays a normal battle (three layers: the sprinting, the bomb and the gunned boss) with the --autoplay
bot in a window under Xvfb, with SDL's disk audio driver writing what the device would play
(44.1 kHz, 16-bit stereo) to a file, and the player given enough health to see the battle's end.
Then prints the samples at full scale, the peak, the loudness (RMS over the whole run and the
loudest second) and the share of time the output is near full scale:

    scripts/mix_check.py                         # the release build if there is one
    scripts/mix_check.py --exe build/release/flail --keep out.raw   # keep the sound (listen with sox:
        play -t raw -r 44100 -e signed -b 16 -c 2 out.raw)
"""
import argparse
import array
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

from gamerun import default_exe, signed_in_install

SLOT = "Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn"
RESULTS = "Canvas/Pop/WinPop(Clone)|Canvas/Pop/EndPop(Clone)"
RATE = 44100


def analyse(raw):
    a = array.array("h")
    with open(raw, "rb") as f:
        a.frombytes(f.read())
    if sys.byteorder != "little":
        a.byteswap()
    n = len(a)
    if n == 0:
        return None
    full = sum(1 for x in a if x >= 32767 or x <= -32768)
    near = sum(1 for x in a if abs(x) >= 29205)  # -1 dBFS
    peak = max(abs(x) for x in a)
    total = sum(float(x) * x for x in a)
    rms = math.sqrt(total / n) / 32768
    # the loudest second, and the loudness of the seconds that hold sound at all
    per = 2 * RATE
    secs = []
    for i in range(0, n - per + 1, per):
        s = sum(float(x) * x for x in a[i:i + per])
        secs.append(math.sqrt(s / per) / 32768)
    loud = max(secs) if secs else rms
    audible = [s for s in secs if s > 1e-4]
    db = lambda v: 20 * math.log10(v) if v > 0 else float("-inf")
    return {"seconds": n / per, "full": full, "full_share": full / n, "near_share": near / n,
            "peak_db": db(peak / 32768), "rms_db": db(rms), "loudest_second_db": db(loud),
            "audible_rms_db": db(math.sqrt(sum(s * s for s in audible) / len(audible))) if audible else None}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=None)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--hearts", type=int, default=60)
    ap.add_argument("--keep", default=None, help="keep the raw sound file here")
    ap.add_argument("--minutes", type=float, default=20, help="give up after this long")
    a = ap.parse_args()
    exe = a.exe or default_exe()
    with tempfile.TemporaryDirectory() as data:
        signed_in_install(data, "Mix", {"DiffMax": 2, "PlayerHp": a.hearts})
        raw = os.path.join(data, "out.raw")
        end = os.path.join(data, "end.json")
        script = (f"wait 4\ntapxy 960 540\nwait 3\ndump {data}/home.json\n")
        # the normal slot is the second; its place is read from the home screen's dump
        with open(os.path.join(data, "s.txt"), "w") as f:
            f.write(script + "quit\n")
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw,
                   SDL_RENDER_DRIVER="software")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", exe, "--window", "1280x720", "--data-dir", data]
        subprocess.run(cmd + ["--script", os.path.join(data, "s.txt")], env=env, capture_output=True)
        with open(os.path.join(data, "home.json")) as f:
            slots = [o["position"] for o in json.load(f)["objects"] if o.get("path") == SLOT]
        x, y = slots[1]
        script = (f"wait 4\ntapxy 960 540\nwait 3\ntapxy {x} {y}\nwait 1\n"
                  "tap Canvas/Pop/ItemGetPop(Clone)/Panel/Start\n"
                  f"wait-for Canvas/Hud/Hud(Clone) 10\nwait-for {RESULTS} {int(a.minutes * 60)}\ndump {end}\nquit\n")
        with open(os.path.join(data, "s.txt"), "w") as f:
            f.write(script)
        os.remove(raw) if os.path.exists(raw) else None
        p = subprocess.run(cmd + ["--autoplay", "--seed", str(a.seed), "--script", os.path.join(data, "s.txt")],
                           env=env, capture_output=True, text=True)
        won = None
        try:
            with open(end) as f:
                won = any(o.get("path") == "Canvas/Pop/WinPop(Clone)" for o in json.load(f)["objects"])
        except (OSError, ValueError):
            pass
        if a.keep:
            shutil.copy(raw, a.keep)
        r = analyse(raw)
    if not r:
        sys.exit(f"no sound written (status {p.returncode}): {p.stderr[-2000:]}")
    print(f"battle {'won' if won else 'not won' if won is not None else 'unfinished'} (status {p.returncode}), "
          f"{r['seconds']:.0f} s of sound")
    print(f"samples at full scale: {r['full']} ({100 * r['full_share']:.3f} %); at -1 dBFS or more: "
          f"{100 * r['near_share']:.3f} %")
    print(f"peak {r['peak_db']:.2f} dBFS; loudness (RMS) {r['rms_db']:.1f} dBFS over the run, "
          f"{r['audible_rms_db']:.1f} dBFS over its sounding seconds, loudest second {r['loudest_second_db']:.1f} dBFS")


if __name__ == "__main__":
    main()
