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

With --spend the kills come while the player earns and spends instead (the idle collection, a
seven-day gift, the chest, skins bought, skills learned, equipment upgraded; see spend_script): each
killed run must leave the state after some whole step, and a step found half done is counted as
paid and not delivered, or as delivered twice (its goods without its payment).

  scripts/crash_harness.py --exe build/release/flail --spend --runs 1000 --syscalls --jobs 8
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



# ---- Kills while earning and spending ------------------------------------------------------------
#
# With --spend, each run starts from the same profile (coins, chips, an idle period due, the
# seven-day sign-in on a day drawn for the run) and a script spends and earns as a player would:
# the idle collection, that day's sign-in gift (the fourth day's is the chip chest), a skin
# bought in the shop, three skills learned, two upgrades of the equipment in use. A calibration run
# of each day's script, not killed, dumps the state after every step; a killed run must leave on
# disk exactly the state after some step. Where it does not, the fields it has of the next step say
# what went wrong: the step's payment without its goods (paid, not delivered), or its goods without
# the payment (delivered, so it would be paid again: delivered twice).

SPEND_ITEMS = ["Skin12"]
# The profile's idle start: three days before the harness started, so every collection pays the cap.
SPEND_HUNG_TIME = None  # the one skin the shop shows without scrolling
SPEND_SKILLS = 3
SPEND_UPGRADES = 2

# Per step, the fields that are its payment and those that are its goods.
STEP_ROLES = {
    "idle": ({"HungTime"}, {"coins"}),
    "signin": ({"marks"}, {"coins", "items", "skins", "chips", "equip"}),
    "skin": ({"coins"}, {"skins"}),
    "skill": ({"coins", "SkillLv"}, {"PlayerHp", "PlayerDamage", "CoinRate", "HangCoin", "HangMaxTime", "items",
                                     "skins"}),
    "upgrade": ({"chips"}, {"equip", "UseEquipId"}),
    "boot": (set(), set()),
}


def spend_profile(data, day, port):
    """The profile every spending run starts from; the sign-in on day `day` (0..6) today."""
    import datetime
    now = datetime.datetime.now()
    inv = lambda d: d.strftime("%m/%d/%Y %H:%M:%S")
    start = (now - datetime.timedelta(days=day)).replace(hour=0, minute=0, second=0, microsecond=0)
    prefs = dict(START_PREFS)
    prefs.update({"PlayerCoin": {"t": "i", "v": 100000}, "IsHangOpen": {"t": "i", "v": 1},
                  "HungTime": {"t": "s", "v": SPEND_HUNG_TIME},
                  "IsOpenSevenDays": {"t": "i", "v": 1}, "StartSevenTime": {"t": "s", "v": inv(start)},
                  "IsEvaluate": {"t": "i", "v": 1}, "UseEquipId": {"t": "s", "v": "Armor1"}})
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(os.path.join(data, "JsonData"))
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump(prefs, f)
    os.makedirs(os.path.join(data, "Account"))
    with open(os.path.join(data, "Account", "account.json"), "w") as f:
        json.dump(START_ACCOUNT, f)
    with open(os.path.join(data, "services.json"), "w") as f:
        json.dump({"TimeServerUrl": "http://127.0.0.1:%d/" % port}, f)
    return data


def spend_tables(assets):
    with open(os.path.join(assets, "Jsons", "Equip.json"), encoding="utf-8") as f:
        armor1 = [r for r in json.load(f) if r["Id"] == "Armor1"][0]
    return {"EquipData.json": {"Armor1": {"Id": "Armor1", "IsUse": True, "Data": armor1}},
            "EquipChipData.json": {"Armor": {"Id": "Armor", "Num": 30}}}


def write_spend_saves(data, tables):
    for name, doc in tables.items():
        with open(os.path.join(data, "JsonData", name), "w", encoding="utf-8") as f:
            f.write(json.dumps(doc, separators=(",", ":"), ensure_ascii=False) + "\n")


def spend_script(day, dumps=None):
    """The script of one spending run and the name of each step; with `dumps` (a folder) the state
    is dumped after every step."""
    steps, lines = [], ["wait 2", "tapxy 960 540", "wait-for Canvas/OpenDlg 30", "wait 2"]

    def step(name, cmds):
        lines.extend(cmds)
        steps.append(name)
        if dumps:
            lines.append("dump %s" % os.path.join(dumps, "%02d.json" % len(steps)))

    if dumps:
        lines.append("dump %s" % os.path.join(dumps, "00.json"))
    hang = "Canvas/Pop/HangPop(Clone)/Panel"
    # The window counts once the network answers; a tap before that does nothing, one after pays once.
    # (The calibration taps longer: its state after the step must hold the collection.)
    step("idle", ["tap Canvas/OpenDlg/Hanging", "wait-for %s/Reward 60" % hang] +
         ["wait 0.5", "tap %s/Reward" % hang] * (80 if dumps else 20))
    lines += ["key escape", "wait 0.5", "tap Canvas/OpenDlg/SevenDay"]
    seven = "Canvas/Pop/SevenDayPop(Clone)/Panel/Day%d" % (day + 1)
    step("signin", ["wait-for %s/Choose 300" % seven, "tap %s" % seven, "wait 1.5"])
    if day == 3:
        lines += ["key escape", "wait 0.5"]  # the chest
    lines += ["key escape", "wait 0.5", "tap Canvas/OpenDlg/Shop", "wait 1"]
    for item in SPEND_ITEMS:
        step("skin", ["tap Canvas/Pop/ShopPop(Clone)/Panel/Scroll/Content/%s/Btn" % item, "wait 0.4"])
    lines += ["key escape", "wait 0.5", "tap Canvas/OpenDlg/Skill", "wait 1"]
    for i in range(1, SPEND_SKILLS + 1):
        step("skill", ["tap Canvas/Pop/SkillPop(Clone)/Panel/List/Content/Skill%d" % i, "wait 0.4",
                       "tap Canvas/Pop/SkillInfoPop(Clone)/Panel/Learn", "wait 0.4"])
    lines += ["key escape", "wait 0.5", "tap Canvas/OpenDlg/Equip", "wait 1"]
    for _ in range(SPEND_UPGRADES):
        step("upgrade", ["tap Canvas/Pop/EquipPop(Clone)/Panel/Info/LvUp", "wait 0.4"])
    lines += ["key escape", "wait 1", "quit"]
    return "\n".join(lines) + "\n", steps


def spend_fields(prefs, saves):
    """The compared fields of a state, from plain preference values and parsed save files."""
    g = lambda k, d=None: prefs.get(k, d)
    items = saves.get("ItemData.json") or {}
    chips = saves.get("EquipChipData.json") or {}
    return {
        "coins": g("PlayerCoin"), "HungTime": g("HungTime") != SPEND_HUNG_TIME, "SkillLv": g("SkillLv", 0),
        "PlayerHp": g("PlayerHp"), "PlayerDamage": round(float(g("PlayerDamage", 0) or 0), 3),
        "CoinRate": round(float(g("CoinRate", 0) or 0), 3), "HangCoin": g("HangCoin"), "HangMaxTime": g("HangMaxTime"),
        "UseEquipId": g("UseEquipId", ""),
        "marks": sorted(k for k, v in (saves.get("SevenDaysData.json") or {}).items() if v.get("IsGet")),
        "skins": sorted((saves.get("SkinData.json") or {}).keys()),
        "items": {k: v.get("Num") for k, v in items.items()},
        "chips": {k: v.get("Num") for k, v in chips.items()},
        "equip": sorted((saves.get("EquipData.json") or {}).keys()),
    }


def disk_fields(data):
    """The fields as the next start would read them; a file not there yet (a kill during the first
    boot) reads as empty, one that does not parse is torn."""
    torn, values = read_state(data)
    torn = [t for t in torn if not t.endswith(": missing")]
    if torn or "prefs" not in values:
        return None, torn or ["prefs.json: missing"]
    prefs = {k: e.get("v") for k, e in values["prefs"].items()}
    return spend_fields(prefs, {n: values.get(n) or {} for n in SAVE_FILES}), []


def dump_fields(path):
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    return spend_fields(d["prefs"], d["saves"])


def without_idle(steps, expected):
    """The states of the same run had its idle collection found nothing to count (the time server's
    answer came after the taps): the idle step's coins and stamp left out of every later state."""
    j = steps.index("idle")  # step j takes state j to state j + 1
    pay = expected[j + 1]["coins"] - expected[j]["coins"]
    out = [dict(e) for e in expected]
    for e in out[j + 1:]:
        e["coins"] -= pay
        e["HungTime"] = False
    return out


def judge(state, steps, expected):
    """'ok', 'paid' (paid, not delivered), 'twice' (delivered without its payment) or 'other', and why."""
    runs = [expected, without_idle(steps, expected)] if "idle" in steps else [expected]
    if any(state in run for run in runs):
        return "ok", ""
    # A step found half done: every field as before the step or as after it.
    for run in runs:
        for j in range(len(run) - 1):
            before, after = run[j], run[j + 1]
            if not all(state[k] in (before[k], after[k]) for k in state):
                continue
            done = {k for k in state if state[k] == after[k] != before[k]}
            undone = {k for k in state if state[k] == before[k] != after[k]}
            pay, goods = STEP_ROLES[steps[j]]
            what = "step %d (%s): %s done, %s not" % (j, steps[j], sorted(done), sorted(undone))
            if done and done <= pay and undone & goods:
                return "paid", what
            if done and done <= goods and undone & pay:
                return "twice", what
    best = max(range(len(expected)), key=lambda j: sum(state[k] == expected[j][k] for k in state))
    diff = {k: (state[k], expected[best][k]) for k in state if state[k] != expected[best][k]}
    return "other", "nearest state %d; differs in %s" % (best, diff)


TIME_SERVER = r"""
import http.server, sys
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()
    do_HEAD = do_GET
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
"""


class TimeServer:
    """A local web server whose replies carry the machine's own time in their Date header; a process
    of its own, so that the harness's threads never keep it from answering."""

    def __init__(self):
        self.process = subprocess.Popen([sys.executable, "-c", TIME_SERVER], stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline())

    def stop(self):
        self.process.terminate()
        self.process.wait()


def spend_run(exe, assets, data, script, seed, port, tables, day, kill_after=None, inject_at=None, count=None,
              log=None):
    spend_profile(data, day, port)
    write_spend_saves(data, tables)
    script_path = data + ".script"
    with open(script_path, "w") as f:
        f.write(script)
    cmd = [exe, "--headless", "--mute", "--seed", str(seed), "--data-dir", data, "--script", script_path]
    if assets:
        cmd += ["--assets", assets]
    if count:
        cmd = ["strace", "-f", "-qq", "-o", count, "-e", "trace=fsync,rename"] + cmd
    elif inject_at is not None:
        cmd = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,rename",
               "-e", "inject=fsync,rename:signal=KILL:when=%d" % inject_at] + cmd
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    start = time.time()
    out = open(log, "wb") if log else subprocess.DEVNULL
    p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=env, start_new_session=True)
    try:
        p.wait(timeout=kill_after if kill_after is not None else 120)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
    if log:
        out.close()
    return p.returncode, time.time() - start


def spend_worker(exe, assets, work, kills, seed, syscalls, share, jobs, port):
    rng = random.Random(seed)
    tables = spend_tables(assets)
    lines = []
    counts = {"ok": 0, "paid": 0, "twice": 0, "other": 0}
    # Calibration, one per sign-in day: the state after each step, and how long a whole run takes.
    cal = {}
    for day in range(7):
        dumps = os.path.join(work, "dumps-%d" % day)
        os.makedirs(dumps, exist_ok=True)
        script, steps = spend_script(day, dumps)
        # A loaded machine may keep the time server's answer from a step's taps: tried a few times.
        for attempt in range(8):
            shutil.rmtree(dumps, ignore_errors=True)
            os.makedirs(dumps)
            rc, seconds = spend_run(exe, assets, os.path.join(work, "cal"), script, seed + day, port, tables, day,
                                    log=os.path.join(work, "cal-%d.log" % day))
            if rc != 0:
                with open(os.path.join(work, "cal-%d.log" % day), errors="replace") as f:
                    why = "status %s: %s" % (rc, " ".join([l.strip() for l in f if "script line" in l][-1:]))
                continue
            expected = [dump_fields(os.path.join(dumps, "%02d.json" % j)) for j in range(len(steps) + 1)]
            # The calibration itself must have done every step: each one changes the state.
            dead = [j + 1 for j in range(len(steps)) if expected[j + 1] == expected[j]]
            why = "steps that did nothing: %s" % dead if dead else ""
            if not why:
                break
        if why:
            lines.append("calibration of day %d failed (%s); the day is left out" % (day + 1, why))
            print(lines[-1], flush=True)
            continue
        # Before the boot's first save the profile is as written.
        spend_profile(os.path.join(work, "pre"), day, port)
        write_spend_saves(os.path.join(work, "pre"), tables)
        pre, _ = disk_fields(os.path.join(work, "pre"))
        cal[day] = (spend_script(day)[0], ["boot"] + steps, [pre] + expected, seconds)
    days = sorted(cal)
    if not days:
        return lines, counts, 0
    plan = [("instant", rng.choice(days), None) for _ in range(kills)]
    if syscalls:
        for day in days:
            out = os.path.join(work, "count-%d.strace" % day)
            spend_run(exe, assets, os.path.join(work, "count"), cal[day][0], seed + day, port, tables, day, count=out)
            with open(out) as f:
                n = sum(1 for line in f if "fsync(" in line or "rename(" in line)
            plan += [("syscall", day, k) for k in range(1 + share, n + 1, jobs)]
    for i, (kind, day, at) in enumerate(plan):
        script, steps, expected, seconds = cal[day]
        after = rng.uniform(0.2, seconds) if kind == "instant" else None
        rc, _ = spend_run(exe, assets, os.path.join(work, "run"), script, seed + day, port, tables, day,
                          kill_after=after, inject_at=at)
        # The next start finishes what the kill interrupted (a batch's journal) before anything reads.
        restart = [exe, "--headless", "--mute", "--frames", "1", "--data-dir", os.path.join(work, "run")]
        if assets:
            restart += ["--assets", assets]
        subprocess.run(restart, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                       env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
        state, torn = disk_fields(os.path.join(work, "run"))
        verdict, why = ("other", "; ".join(torn)) if torn else judge(state, steps, expected)
        counts[verdict] += 1
        where = "%.2f s" % after if kind == "instant" else "fsync/rename #%d" % at
        if verdict != "ok":
            lines.append("worker %d kill %d (day %d, %s, status %s): %s %s" % (share + 1, i + 1, day + 1, where, rc,
                                                                             verdict, why))
            print(lines[-1], flush=True)
    return lines, counts, len(plan)


def spend_main(args):
    import datetime
    global SPEND_HUNG_TIME
    SPEND_HUNG_TIME = (datetime.datetime.now() - datetime.timedelta(days=3)).strftime("%m/%d/%Y %H:%M:%S")
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.exe)), "assets")
    server = TimeServer()
    work = tempfile.mkdtemp(prefix="flail-spend-")
    share = [args.runs // args.jobs + (j < args.runs % args.jobs) for j in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        outcomes = list(pool.map(
            lambda j: spend_worker(args.exe, assets, os.path.join(work, str(j)), share[j], args.seed + 1000 * j,
                                   args.syscalls, j, args.jobs, server.port), range(args.jobs)))
    total = {"ok": 0, "paid": 0, "twice": 0, "other": 0}
    kills = 0
    for lines, counts, n in outcomes:
        kills += n
        for k in total:
            total[k] += counts[k]
        if n == 0:
            print("a worker made no kills: %s" % "; ".join(lines))
    print("kills %d while earning and spending: whole %d, paid and not delivered %d, delivered twice %d, "
          "other %d" % (kills, total["ok"], total["paid"], total["twice"], total["other"]))
    server.stop()
    shutil.rmtree(work, ignore_errors=True)
    return 1 if total["paid"] or total["twice"] or total["other"] or kills == 0 else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--runs", type=int, default=20, help="kills at random instants, in all")
    ap.add_argument("--syscalls", action="store_true",
                    help="also kill at every fsync and rename of one run (needs strace)")
    ap.add_argument("--jobs", type=int, default=1, help="profiles played side by side, the kills shared among them")
    ap.add_argument("--max-seconds", type=float, default=12, help="latest random kill")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--spend", action="store_true",
                    help="kills while earning and spending (idle, sign-in, shop, skills, equipment) instead of battles")
    ap.add_argument("--assets", help="the assets folder (default: assets beside the executable)")
    args = ap.parse_args()
    if args.syscalls and not shutil.which("strace"):
        print("--syscalls needs strace")
        return 2
    if args.spend:
        return spend_main(args)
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
