// SPDX-License-Identifier: MIT
// A whole tutorial battle on the real executable: home, the tutorial slot, a new player who walks
// straight at every enemy (the chasing bot of --player, which the tutorial does not save) until
// the character falls, the defeat window paying the level's coins, and that window's way home.
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

// The first level slot is the tutorial.
constexpr const char* kResultHome = "Canvas/Pop/EndPop(Clone)/Panel/Next";

// A preference from a dump: either the bare value or its typed form {"t": ..., "v": ...}.
nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& p = dump["prefs"][key];
  return p.is_object() ? p["v"] : p;
}

TEST(BattleFlow, TutorialBattleEndsInAResultWindowThatPaysAndLeadsHome) {
  TempDir t;
  std::string data = (t.path / "data").string();
  WriteFile(t.path / "s.txt", IntoTutorialBattle() +
                                  "wait-for Canvas/Pop/EndPop(Clone) 300\n"
                                  "wait 0.5\n"
                                  "dump " +
                                  (t.path / "result.json").string() +
                                  "\n"
                                  "tap " +
                                  kResultHome +
                                  "\n"
                                  "wait 3\n"
                                  "expect Canvas/OpenDlg\n");
  auto r = RunGame(t.path, "--headless --player chase --seed 7 --data-dir '" + data + "' --script '" +
                               (t.path / "s.txt").string() + "' --dump-state '" +
                               (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);

  auto result = ReadJson(t.path / "result.json");
  ASSERT_FALSE(result.is_discarded());
  EXPECT_EQ(result["scene"]["buildIndex"], 2);
  const auto* end = FindObject(result, "Canvas/Pop/EndPop(Clone)");
  ASSERT_NE(end, nullptr) << "no defeat window after two hits";
  EXPECT_EQ(FindObject(result, "Canvas/Pop/ItemUsePop(Clone)"), nullptr);  // no repair tool owned
  const auto* coinText = FindObject(result, "Canvas/Pop/EndPop(Clone)/Panel/CoinText");
  ASSERT_NE(coinText, nullptr);
  std::string shown = (*coinText)["text"];
  EXPECT_EQ(shown.rfind("获得钱币：", 0), 0u) << shown;
  int paid = std::stoi(shown.substr(std::string("获得钱币：").size()));
  // The tutorial's fights pay 50, 100 and (the boss) 200 coins.
  const int level = Pref(result, "GameLvId");
  EXPECT_EQ(paid, level == 101 ? 50 : level == 102 ? 100 : level == 104 ? 200 : -1) << level;

  auto home = ReadJson(t.path / "end.json");
  ASSERT_FALSE(home.is_discarded());
  EXPECT_EQ(home["scene"]["buildIndex"], 1);
  // The payment was saved, and the first defeat opened the idle reward.
  EXPECT_EQ(Pref(home, "PlayerCoin"), paid);
  EXPECT_EQ(Pref(home, "IsHangOpen"), 1);
  EXPECT_EQ(Pref(home, "GameDifficultLv"), 0);
}

}  // namespace
