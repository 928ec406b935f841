// SPDX-License-Identifier: MIT
// A whole first start with one kind of device: a pad alone (the game's own keyboard fills the
// form), or a keyboard alone. Each signs in, enters, starts the tutorial and plays in it.
#include <gtest/gtest.h>

#include <string>

#include "tests/flows/FlowTestSupport.h"

namespace {

constexpr const char* kPanel = "Canvas/SignInPanel(Clone)/Panel/";
constexpr const char* kForm = "AccountFormCanvas/AccountForm(Clone)/Panel/";
constexpr const char* kKeys = "ScreenKeyboardCanvas/ScreenKeyboard(Clone)/Panel/";

std::string Pad(const std::string& button, int times = 1) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "pad " + button + "\n";
  return s;
}

// The walk over the number pad (1 2 3 / 4 5 6 / 7 8 9 / X 0 delete) from its first key, a press
// at each character of `id`, and "Done".
std::string PadTypeId(const std::string& id) {
  auto place = [](char c) -> std::pair<int, int> {
    if (c == 'X') return {3, 0};
    if (c == '0') return {3, 1};
    return {(c - '1') / 3, (c - '1') % 3};
  };
  int row = 0, col = 0;
  std::string s;
  for (char c : id) {
    auto [r, k] = place(c);
    s += Pad(r > row ? "down" : "up", std::abs(r - row));
    s += Pad(k > col ? "right" : "left", std::abs(k - col));
    s += "pad a\n";
    row = r, col = k;
  }
  // Straight down to "Done", from the middle column.
  s += Pad(col > 1 ? "left" : "right", std::abs(col - 1));
  s += Pad("down", 4 - row);
  s += std::string("expect-focus ") + kKeys + "Digits/Key_Key_Done\npad a\n";
  return s;
}

flows::RunResult RunScript(const flows::TempDir& t, const std::string& script) {
  flows::WriteFile(t.path / "script.txt", script);
  return flows::RunGame(t.path, "--headless --seed 7 --data-dir '" + (t.path / "data").string() +
                                    "' --script '" + (t.path / "script.txt").string() + "' --dump-state '" +
                                    (t.path / "end.json").string() + "'");
}

// The end of both: the tutorial running, the character moved off its start by the player's input.
void ExpectPlayedTheTutorial(const flows::TempDir& t) {
  auto d = flows::ReadJson(t.path / "end.json");
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["scene"]["buildIndex"], 2);
  const nlohmann::json* player = flows::FindObject(d, "Player");
  ASSERT_NE(player, nullptr);
  auto start = flows::ReadJson(t.path / "start.json");
  const nlohmann::json* before = flows::FindObject(start, "Player");
  ASSERT_NE(before, nullptr);
  EXPECT_NE((*player)["position"], (*before)["position"]);
  std::string stored = flows::ReadFile(t.path / "data" / "Account" / "account.json");
  EXPECT_NE(stored.find("\"nickname\""), std::string::npos) << stored;
}

TEST(AccessFlow, APadAloneSignsInWithTheGamesKeyboardAndPlaysTheTutorial) {
  flows::TempDir t;
  std::string s = "wait 0.5\n";
  s += Pad("a") + "expect-focus " + kPanel + "Toggle\n";  // the first press shows where the focus is
  s += Pad("a");                                          // consent
  s += Pad("down") + "expect-focus " + kPanel + "Privacy\n";
  s += Pad("down") + "expect-focus " + kPanel + "Login\n";
  s += Pad("a") + "wait 0.3\n";
  s += std::string("expect-focus ") + kForm + "Nickname\n";
  // The nickname: "q1" from the letters (the first key is 1; q is under it), then B closes.
  s += Pad("a") + "wait 0.2\n";
  s += std::string("expect ") + kKeys + "Letters\n";
  s += std::string("expect-focus ") + kKeys + "Letters/Key_1\n";
  s += Pad("down") + Pad("a") + Pad("up") + Pad("a");
  s += std::string("expect-text ") + kForm + "Nickname/Text q1\n";
  s += Pad("b") + "wait 0.2\n";
  s += std::string("expect-focus ") + kForm + "Nickname\n";
  // The identity number from the number pad.
  s += Pad("down") + "expect-focus " + kForm + "IdNumber\n";
  s += Pad("a") + "wait 0.2\n";
  s += std::string("expect ") + kKeys + "Digits\n";
  s += PadTypeId(flows::kAdultId);
  s += "wait 0.2\n";
  s += std::string("expect-text ") + kForm + "IdNumber/Text " + flows::kAdultId + "\n";
  s += Pad("down") + Pad("right") + "expect-focus " + kForm + "Confirm\n";
  s += Pad("a");
  s += "wait-log 20 code: 500\nwait 3\n";
  // The loading screen has one thing to do: the first press enters.
  s += Pad("a") + "wait 2\nexpect Canvas/OpenDlg\n";
  s += "expect-focus Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\n";
  s += Pad("a") + "wait 2\nexpect Field/EnemyArea\nwait 1.5\n";
  s += "dump " + (t.path / "start.json").string() + "\n";
  // Steer with the stick's directions and throw with A.
  s += "pad right\nwait 0.1\n" + Pad("right", 20) + Pad("a") + "wait 0.5\n" + Pad("a") + Pad("up", 20);
  auto r = RunScript(t, s);
  ASSERT_EQ(r.status, 0) << r.output;
  ExpectPlayedTheTutorial(t);
}

TEST(AccessFlow, AKeyboardAloneSignsInAndPlaysTheTutorial) {
  flows::TempDir t;
  std::string s = "wait 0.5\n";
  s += "key down\n";  // shows the focus on the consent
  s += std::string("expect-focus ") + kPanel + "Toggle\n";
  s += "key return\nkey down\nkey down\n";
  s += std::string("expect-focus ") + kPanel + "Login\n";
  s += "key return\nwait 0.3\n";
  s += std::string("expect-focus ") + kForm + "Nickname\n";
  s += "key return\ntype Key Player\nkey return\n";
  s += std::string("expect-text ") + kForm + "Nickname/Text Key Player\n";
  s += "key down\nkey return\ntype " + std::string(flows::kAdultId) + "\nkey return\n";
  s += std::string("expect-text ") + kForm + "IdNumber/Text " + flows::kAdultId + "\n";
  s += "key down\nkey right\n";
  s += std::string("expect-focus ") + kForm + "Confirm\n";
  s += "key return\nwait-log 20 code: 500\nwait 3\n";
  s += "key return\nwait 2\nexpect Canvas/OpenDlg\n";
  s += "expect-focus Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\n";
  s += "key return\nwait 2\nexpect Field/EnemyArea\nwait 1.5\n";
  s += "dump " + (t.path / "start.json").string() + "\n";
  s += "keydown d\nwait 0.5\nkeyup d\nkey space\nwait 0.5\nkey space\nkeydown w\nwait 0.5\nkeyup w\n";
  auto r = RunScript(t, s);
  ASSERT_EQ(r.status, 0) << r.output;
  ExpectPlayedTheTutorial(t);
  // No game keyboard was needed: the physical one typed.
  EXPECT_EQ(flows::ReadFile(t.path / "data" / "log.txt").find("Keyboard: opened"), std::string::npos);
}

}  // namespace
