# SPDX-License-Identifier: MIT
"""What the play scripts share: finding the built game and a signed-in install to start it from."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def default_exe():
    """The release build's game if there is one, else the debug build's."""
    for build in ("release", "debug"):
        exe = os.path.join(ROOT, "build", build, "flail")
        if os.path.exists(exe):
            return exe
    sys.exit("no build/release/flail or build/debug/flail: build first")


def signed_in_install(data, nickname, prefs=None):
    """A fresh install in `data` with the privacy consent given and an adult's sign-in stored, so
    the sign-in panel goes by itself; `prefs` adds preference values ({"Key": int})."""
    os.makedirs(os.path.join(data, "Account"), exist_ok=True)
    values = {"SetPrivacy": {"t": "i", "v": 1}}
    for k, v in (prefs or {}).items():
        values[k] = {"t": "i", "v": v}
    with open(os.path.join(data, "prefs.json"), "w") as f:
        json.dump(values, f)
    with open(os.path.join(data, "Account", "account.json"), "w") as f:
        json.dump({"objectId": "0123456789abcdef01234567", "nickname": nickname, "birth": "1990-03-07",
                   "idNumber": "110*************39"}, f)
