// SPDX-License-Identifier: MIT
// The normal difficulty on the real executable: unlocked through the preference the home screen
// reads, started from its level slot, then the bot alone at the controls through the first layer's
// fights and card until its boss stands in the arena with the boss bar on the HUD.
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

TEST(BossFlow, BotReachesTheFirstNormalBossWithItsBarOnTheHud) {
  TempDir t;
  std::filesystem::path data = t.path / "data";
  std::filesystem::create_directories(data);
  WriteFile(data / "prefs.json", std::string(R"({"DiffMax": {"t": "i", "v": 1}, )") + kConsentPref + "}");
  StoreSignIn(data);  // a returning player: the sign-in panel goes by itself
  std::string script =
      "wait 4\n"
      "tapxy 960 540\n"
      "wait 2\n"
      "expect Canvas/OpenDlg\n"
      "tapxy 960 340\n"  // the middle slot: normal
      "wait 1\n"
      "tap Canvas/Pop/ItemGetPop(Clone)/Panel/Start\n"  // no repair tool yet: start anyway
      "wait 2\n"
      "expect Field/EnemyArea\n";
  // A look every ten seconds of the run, until the boss is there.
  for (int i = 0; i < 16; ++i)
    script += "wait 10\ndump " + (t.path / ("d" + std::to_string(i) + ".json")).string() + "\n";
  WriteFile(t.path / "s.txt", script);
  auto r = RunGame(t.path, "--headless --autoplay --seed 1 --data-dir '" + data.string() + "' --script '" +
                               (t.path / "s.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
  bool seen = false;
  for (int i = 0; i < 16 && !seen; ++i) {
    auto d = ReadJson(t.path / ("d" + std::to_string(i) + ".json"));
    ASSERT_FALSE(d.is_discarded()) << i;
    const nlohmann::json* boss = FindObject(d, "Field/BossSprint");
    const nlohmann::json* bar = FindObject(d, "Canvas/Hud/Hud(Clone)/BossHp");
    if (!boss) continue;
    seen = true;
    EXPECT_EQ(d["prefs"]["GameDifficultLv"], 1);
    EXPECT_EQ(d["prefs"]["GameLvId"], 1106);  // layer 1, level 6: the boss level
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE((*bar)["active"].get<bool>());
  }
  EXPECT_TRUE(seen) << "no boss within 160 s of the normal battle";
}

}  // namespace
