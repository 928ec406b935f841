#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Crash-consistency harness: plays a profile with the real executable (the `--autoplay` bot, battle
after battle) and SIGKILLs it again and again, at random instants and at every fsync and rename it
makes, then checks that every file of the profile still parses and that no value went backwards.
With --jobs, that many profiles are played side by side and the kills are shared among them.

  scripts/crash_harness.py --exe build/debug/flail --runs 40
  scripts/crash_harness.py --exe build/release/flail --runs 300 --syscalls --jobs 4

Prints one line per run and a summary: runs, torn (a file that does not parse), lost (a file gone
or a value lower than before). Exit status 1 when anything was torn or lost.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAVE_FILES = ["CardSave.json", "EquipChipData.json", "EquipData.json", "ItemData.json",
              "SevenDaysData.json", "SkinData.json"]

# The profile the harness starts from: a returning player (consent given, a sign-in stored, so the
# bot of `--autoplay` plays battle after battle from the loading screen on) with coins, an item and
# a chip that must survive.
START_PREFS = {"SetPrivacy": {"t": "i", "v": 1}, "PlayerCoin": {"t": "i", "v": 200},
               "DiffMax": {"t": "i", "v": 1}, "HangCoin": {"t": "i", "v": 100}}
START_ACCOUNT = {"objectId": "0123456789abcdef01234567", "nickname": "Crash", "birth": "1990-03-07",
                 "idNumber": "110*************39"}
START_ITEMS = {"PowerBuff": {"Id": "PowerBuff", "Num": 2}}
START_CHIPS = {"Armor": {"Id": "Armor", "Num": 3}}


def read_state(data):
    """The profile as (problems, values); problems lists torn or missing files."""
    torn, values = [], {}
    prefs_path = os.path.join(data, "prefs.json")
    try:
        with open(prefs_path, "rb") as f:
            prefs = json.loads(f.read().decode("utf-8"))
        if not isinstance(prefs, dict) or any(not isinstance(e, dict) or "t" not in e or "v" not in e
                                              for e in prefs.values()):
            torn.append("prefs.json: not typed entries")
        else:
            values["prefs"] = prefs
    except FileNotFoundError:
        torn.append("prefs.json: missing")
    except (ValueError, UnicodeDecodeError) as e:
        torn.append("prefs.json: %s" % e)
    for name in SAVE_FILES:
        path = os.path.join(data, "JsonData", name)
        try:
            with open(path, "rb") as f:
                text = f.read().decode("utf-8")
            doc = json.loads(text) if text.strip() else {}
            if not isinstance(doc, dict):
                torn.append("%s: not an object" % name)
            values[name] = doc
        except FileNotFoundError:
            torn.append("%s: missing" % name)
        except (ValueError, UnicodeDecodeError) as e:
            torn.append("%s: %s" % (name, e))
    for root, _, files in os.walk(data):
        for f in files:
            if ".corrupt-" in f:
                torn.append("%s: the game found a damaged file and kept it aside" % f)
    return torn, values


def backwards(before, after):
    """What went backwards from one run to the next: values that only ever grow while the bot plays."""
    lost = []
    bp, ap = before.get("prefs", {}), after.get("prefs", {})
    for key in bp:
        if key not in ap:
            lost.append("pref %s vanished" % key)
    for key in ("PlayerCoin", "DiffMax", "HangCoin", "HangMaxTime"):
        b, a = bp.get(key, {}).get("v"), ap.get(key, {}).get("v")
        if isinstance(b, int) and (not isinstance(a, int) or a < b):
            lost.append("pref %s went from %s to %s" % (key, b, a))
    for name in ("EquipChipData.json", "EquipData.json", "SkinData.json"):
        for key, rec in before.get(name, {}).items():
            if key not in after.get(name, {}):
                lost.append("%s lost %s" % (name, key))
            elif isinstance(rec, dict) and isinstance(rec.get("Num"), int) and \
                    after[name][key].get("Num", 0) < rec["Num"]:
                lost.append("%s %s went from %s to %s" % (name, key, rec["Num"], after[name][key].get("Num")))
    for key in ("PowerBuff",):
        b = before.get("ItemData.json", {}).get(key, {}).get("Num")
        a = after.get("ItemData.json", {}).get(key, {}).get("Num")
        if isinstance(b, int) and (not isinstance(a, int) or a < b):
            lost.append("item %s went from %s to %s" % (key, b, a))
    return lost


def run_once(exe, data, seed, kill_after=None, inject_at=None):
    """One run, killed after `kill_after` seconds or at the `inject_at`-th fsync/rename it makes."""
    cmd = [exe, "--headless", "--mute", "--autoplay", "--seed", str(seed), "--data-dir", data]
    if inject_at is not None:
        cmd = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,rename",
               "-e", "inject=fsync,rename:signal=KILL:when=%d" % inject_at] + cmd
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                         start_new_session=True)
    try:
        p.wait(timeout=kill_after if kill_after is not None else 60)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        if inject_at is not None:
            return "never came; killed after 60 s"
    return "status %s" % p.returncode


def count_syscalls(exe, data, seed, seconds):
    """How many fsync and rename calls a run of `seconds` makes on a copy of the profile."""
    trial = data + "-count"
    shutil.copytree(data, trial)
    out = trial + ".strace"
    cmd = ["strace", "-f", "-qq", "-o", out, "-e", "trace=fsync,rename", exe, "--headless", "--mute",
           "--autoplay", "--seed", str(seed), "--data-dir", trial]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"), start_new_session=True)
    try:
        p.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
    with open(out) as f:
        n = sum(1 for line in f if "fsync(" in line or "rename(" in line)
    shutil.rmtree(trial, ignore_errors=True)
    os.remove(out)
    return n


def worker(exe, work, runs, seed, max_seconds, syscalls, share, jobs):
    """One profile played and killed again and again: `runs` kills at random instants, and with
    `syscalls` every `jobs`-th fsync/rename of a counted run from the `share`-th on. Its lines and counts."""
    rng = random.Random(seed)
    data = os.path.join(work, "data")
    os.makedirs(os.path.join(data, "JsonData"))
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump(START_PREFS, f)
    with open(os.path.join(data, "JsonData", "ItemData.json"), "w") as f:
        f.write(json.dumps(START_ITEMS, separators=(",", ":")) + "\n")
    with open(os.path.join(data, "JsonData", "EquipChipData.json"), "w") as f:
        f.write(json.dumps(START_CHIPS, separators=(",", ":")) + "\n")
    os.makedirs(os.path.join(data, "Account"))
    with open(os.path.join(data, "Account", "account.json"), "w") as f:
        json.dump(START_ACCOUNT, f)

    # One whole boot first, so that every file exists before the kills start.
    run_once(exe, data, seed, kill_after=6)
    torn, state = read_state(data)
    if torn:
        return ["the first boot left a broken profile: %s" % "; ".join(torn)], 0, 1, 0
    start = state

    plan = [("instant", rng.uniform(0.3, max_seconds), None) for _ in range(runs)]
    if syscalls:
        n = count_syscalls(exe, data, seed, max_seconds)
        plan += [("syscall", None, k) for k in range(1 + share, n + 1, jobs)]
    lines = []
    done = torn_runs = lost_runs = 0
    for i, (kind, after, at) in enumerate(plan):
        rc = run_once(exe, data, seed + i, kill_after=after, inject_at=at)
        torn, now = read_state(data)
        lost = backwards(state, now)
        done += 1
        torn_runs += bool(torn)
        lost_runs += bool(lost)
        where = "%.2f s" % after if kind == "instant" else "fsync/rename #%d" % at
        lines.append("profile %d run %d: killed at %s (%s)%s" % (
            share + 1, i + 1, where, rc, "" if not (torn or lost) else ": " + "; ".join(torn + lost)))
        print(lines[-1], flush=True)
        if not torn:
            state = now
    # The kills must have come while the game was playing: what the profile gained meanwhile.
    coin = lambda st: st.get("prefs", {}).get("PlayerCoin", {}).get("v")
    diff = lambda st: st.get("prefs", {}).get("DiffMax", {}).get("v")
    lines.append("profile %d: %d runs, coins %s -> %s, highest difficulty %s -> %s" % (
        share + 1, done, coin(start), coin(state), diff(start), diff(state)))
    return lines, done, torn_runs, lost_runs


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--runs", type=int, default=20, help="kills at random instants, in all")
    ap.add_argument("--syscalls", action="store_true",
                    help="also kill at every fsync and rename of one run (needs strace)")
    ap.add_argument("--jobs", type=int, default=1, help="profiles played side by side, the kills shared among them")
    ap.add_argument("--max-seconds", type=float, default=12, help="latest random kill")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    if args.syscalls and not shutil.which("strace"):
        print("--syscalls needs strace")
        return 2
    work = tempfile.mkdtemp(prefix="flail-crash-")
    share = [args.runs // args.jobs + (j < args.runs % args.jobs) for j in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        outcomes = list(pool.map(
            lambda j: worker(args.exe, os.path.join(work, str(j)), share[j], args.seed + 100000 * j,
                             args.max_seconds, args.syscalls, j, args.jobs), range(args.jobs)))
    runs = sum(o[1] for o in outcomes)
    torn_runs = sum(o[2] for o in outcomes)
    lost_runs = sum(o[3] for o in outcomes)
    for o in outcomes:
        print(o[0][-1])
    print("runs %d, torn %d, lost %d" % (runs, torn_runs, lost_runs))
    shutil.rmtree(work, ignore_errors=True)
    return 1 if torn_runs or lost_runs else 0


if __name__ == "__main__":
    sys.exit(main())
