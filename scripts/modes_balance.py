#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays the modes beside the level runs with the --autoplay bot and prints what it reaches.

The daily challenge is played against a local time server (the day is the machine's day, so its
modifier is the day's).

For each mode (the endless arena, the boss rush on normal and on hard) and each seed it starts the
real game headless from a fresh install with every difficulty unlocked, opens the modes window,
starts the mode, lets the bot play until the mode's result window opens and reads the figures from
the state dump:

    scripts/modes_balance.py                 # 10 seeds each, the release build if there is one
    scripts/modes_balance.py --seeds 20 --jobs 6 --exe build/debug/flail
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402  (the same runner and install)

POP = "Canvas/Pop/ModesPop(Clone)/Panel/ModesPage"
MODES = {
    "endless": f"{POP}/Endless/Start",
    "rush-normal": f"{POP}/BossRush/Normal",
    "rush-hard": f"{POP}/BossRush/Hard",
    "daily": f"{POP}/Daily/Start",
}
TIME_SERVER = []  # the local time server's address, once started (the daily challenge needs one)


def time_server():
    """A local server whose Date header gives the network day (the challenge waits for it)."""
    import http.server
    import threading

    class Answer(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def log_message(self, *args):
            pass

    srv = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answer)
    threading.Thread(target=srv.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{srv.server_address[1]}/"
RESULT = "Canvas/Pop/ModeResultPop(Clone)"


def text_of(dump, path):
    for o in dump["objects"]:
        if o.get("path") == path:
            texts = o.get("texts") or []
            if texts:
                return texts[0]
            return o.get("text")
    return None


def play(exe, mode, seed):
    with tempfile.TemporaryDirectory() as data:
        balance.unlocked_install(data)
        if TIME_SERVER:
            with open(os.path.join(data, "services.json"), "w") as f:
                f.write('{"TimeServerUrl": "%s"}' % TIME_SERVER[0])
        start, end = os.path.join(data, "start.json"), os.path.join(data, "end.json")
        script = (f"wait 4\ntapxy 960 540\nwait 3\ntap Canvas/OpenDlg/Modes\nwait 5\ntap {MODES[mode]}\n"
                  f"wait-for Canvas/Hud/Hud(Clone) 10\ndump {start}\n"
                  f"wait-for {RESULT} 3600\nwait 0.5\ndump {end}\nquit\n")
        status = balance.run(exe, data, script, seed)
        s, e = balance.load(start), balance.load(end)
        if status != 0 or not s or not e:
            return {"seed": seed, "result": "stuck"}
        figure = text_of(e, f"{RESULT}/Panel/Figure") or ""
        minutes = (e["clock"]["time"] - s["clock"]["time"]) / 60
        r = {"seed": seed, "minutes": minutes, "figure": figure}
        if m := re.search(r"全部 (\d+) 波", figure):
            r.update(result="waves", waves=int(m.group(1)), cleared=True)
        elif m := re.search(r"(\d+) 波", figure):
            r.update(result="waves", waves=int(m.group(1)))
        elif m := re.search(r"(\d+):(\d\d)", figure):
            r.update(result="cleared", seconds=int(m.group(1)) * 60 + int(m.group(2)))
        elif m := re.search(r"(\d)/3", figure):
            r.update(result="lost", beaten=int(m.group(1)))
        else:
            r.update(result="stuck")
        coins = text_of(e, f"{RESULT}/Panel/CoinText") or ""
        r["coins"] = int(m.group(1)) if (m := re.search(r"(\d+)$", coins)) else 0
        return r


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=None)
    ap.add_argument("--seeds", type=int, default=10)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--modes", default=",".join(MODES))  # endless,rush-normal,rush-hard,daily
    ap.add_argument("--verbose", action="store_true")
    a = ap.parse_args()
    exe = a.exe or balance.default_exe()
    TIME_SERVER.append(time_server())
    modes = a.modes.split(",")
    jobs = [(m, s) for m in modes for s in range(1, a.seeds + 1)]
    out = {m: [] for m in modes}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for (m, s), r in zip(jobs, pool.map(lambda j: play(exe, *j), jobs)):
            out[m].append(r)
            if a.verbose:
                print(f"{m:12} seed {s:3}: {r}")
    print("| mode | runs | result, median (min-max) | game minutes, median | coins a minute, median |")
    print("|---|---|---|---|---|")
    for m in modes:
        rs = out[m]
        done = [r for r in rs if r["result"] != "stuck"]
        mins = [r["minutes"] for r in done]
        rate = [r["coins"] / r["minutes"] for r in done if r["minutes"] > 0]
        if m in ("endless", "daily"):
            w = [r["waves"] for r in done if r["result"] == "waves"]
            res = f"waves {statistics.median(w):g} ({min(w)}-{max(w)})" if w else "-"
            if m == "daily":
                res += f", all ten cleared in {sum(bool(r.get('cleared')) for r in done)} of {len(rs)}"
        else:
            t = [r["seconds"] for r in done if r["result"] == "cleared"]
            res = f"cleared {len(t)} of {len(rs)}"
            if t:
                res += f", {statistics.median(t) / 60:.1f} min ({min(t) / 60:.1f}-{max(t) / 60:.1f})"
        med = f"{statistics.median(mins):.1f}" if mins else "-"
        cr = f"{statistics.median(rate):.0f}" if rate else "-"
        print(f"| {m} | {len(rs)} | {res} | {med} | {cr} |")


if __name__ == "__main__":
    main()
