#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web build's tests (scripts/web.sh --test runs them after building):
#  1. the desktop's flow tests, a smoke subset, run against the web build's objects linked for node
#     (boot, the sign-in, a tutorial battle to its result, the saves read back);
#  2. a phone in a real Chromium (tests/web/phone.test.mjs), positions taken from dumps of the node
#     build at the phone's screen size.
# Needs the desktop test build's test_flows (FLAIL_FLOW_TESTS, default build/debug/tests/test_flows).
# FLAIL_WEB_TESTS picks the parts: "flows browser" (the default), or one of them.
set -euo pipefail
cd "$(dirname "$0")/../.."
parts=${FLAIL_WEB_TESTS:-flows browser}
ROOT=$PWD
export FLAIL_WEB_OBJ=$ROOT/build/web-obj
node=(node --no-experimental-fetch)

flows=${FLAIL_FLOW_TESTS:-$ROOT/build/debug/tests/test_flows}
if [ ! -x "$flows" ]; then
  echo "web tests: no $flows (build the desktop tests first: scripts/test.sh)" >&2
  exit 1
fi
if [[ " $parts " == *" flows "* ]]; then
  echo "web tests: the flows, on the node build"
  FLAIL_FLOW_EXE=$ROOT/scripts/web/flail-node.sh "$flows" \
    --gtest_filter='BootFlow.*:AccountFlow.*:BattleFlow.*:ShowcaseFlow.ScriptedTap*:ShowcaseFlow.AFailedExpect*'
fi
[[ " $parts " == *" browser "* ]] || exit 0

echo "web tests: a phone in Chromium"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Where the controls are at the phone's size (844x390 CSS pixels at 2x: 1688x780).
cat >"$tmp/layout.txt" <<SCRIPT
wait 0.5
dump $tmp/signin.json
tap Canvas/SignInPanel(Clone)/Panel/Toggle
wait 0.2
tap Canvas/SignInPanel(Clone)/Panel/Login
wait 0.2
dump $tmp/form.json
tap AccountFormCanvas/AccountForm(Clone)/Panel/Nickname
type Flow
tap AccountFormCanvas/AccountForm(Clone)/Panel/IdNumber
type 110105199003071239
tap AccountFormCanvas/AccountForm(Clone)/Panel/Confirm
wait 3.5
tapxy 960 540
wait 2
dump $tmp/home.json
key Escape
wait 0.5
dump $tmp/quit.json
key Escape
wait 0.5
tap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn
wait 2
dump $tmp/battle.json
SCRIPT
scripts/web/flail-node.sh --headless --window 1688x780 --data-dir "$tmp/data" --script "$tmp/layout.txt" >/dev/null

# Playwright's driver, without its browsers: Debian's chromium is the browser.
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm install --no-audit --no-fund --no-package-lock --silent)
fi
FLAIL_WEB_LAYOUT=$tmp FLAIL_WEB_DIR=$ROOT/build/web node --test tests/web/
