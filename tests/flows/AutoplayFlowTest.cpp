// SPDX-License-Identifier: MIT
// The bot playing the tutorial on the real executable from a fresh install: loading, a tap, home,
// the tutorial slot, and then --autoplay alone at the controls through both fights, the card
// choice and the boss to the victory window, which pays and leads home.
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

constexpr const char* kResultWindows[] = {"Canvas/Pop/EndPop(Clone)", "Canvas/Pop/WinPop(Clone)"};

// A preference from a dump: either the bare value or its typed form {"t": ..., "v": ...}; null when
// it was never written.
nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& prefs = dump["prefs"];
  auto it = prefs.find(key);
  if (it == prefs.end()) return nullptr;
  return it->is_object() ? (*it)["v"] : *it;
}

class AutoplayFlow : public ::testing::TestWithParam<int> {};

// A whole tutorial: both fights, the card choice, the boss, the victory window that pays, and home.
TEST_P(AutoplayFlow, BotWinsTheTutorialFromAFreshInstallAndTheVictoryPaysAndLeadsHome) {
  TempDir t;
  std::string data = (t.path / "data").string();
  std::string mid = (t.path / "mid.json").string(), won = (t.path / "won.json").string();
  // Signed in already, so the battle starts on the frame it always did: the seeds' battles stay
  // the ones the bot is known to clear.
  std::filesystem::create_directories(t.path / "data");
  WriteFile(t.path / "data" / "prefs.json", std::string("{") + kConsentPref + "}");
  StoreSignIn(t.path / "data");
  WriteFile(t.path / "s.txt", IntoTutorialBattle(false) +
                                  // Two fights of about 15 s each, with banners and pauses between.
                                  "wait 10\n"
                                  "dump " +
                                  mid +
                                  "\n"
                                  "wait-for Canvas/Pop/WinPop(Clone)|Canvas/Pop/EndPop(Clone) 240\n"
                                  "frames 2\n"  // the window has started and paid
                                  "dump " +
                                  won +
                                  "\n"
                                  "expect Canvas/Pop/WinPop(Clone)\n"
                                  "tap Canvas/Pop/WinPop(Clone)/Panel/Home\n"
                                  "wait 3\n"
                                  "expect Canvas/OpenDlg\n");
  auto r = RunGame(t.path, "--headless --autoplay --seed " + std::to_string(GetParam()) + " --data-dir '" +
                               data + "' --script '" + (t.path / "s.txt").string() + "' --dump-state '" +
                               (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);

  // Midway it is in the middle of the fights, not yet past them.
  auto during = ReadJson(mid);
  ASSERT_FALSE(during.is_discarded());
  EXPECT_EQ(during["scene"]["buildIndex"], 2);
  ASSERT_TRUE(Pref(during, "GameLvId").is_number());
  EXPECT_LE(Pref(during, "GameLvId").get<int>(), 102);
  EXPECT_TRUE(Pref(during, "PlayerCoin").is_null() || Pref(during, "PlayerCoin") == 0);

  // The victory: on the boss level, one window, one card taken, the coins paid.
  auto victory = ReadJson(won);
  ASSERT_FALSE(victory.is_discarded());
  EXPECT_EQ(Pref(victory, "GameLvId"), 104);
  int windows = 0;
  for (const char* w : kResultWindows) windows += FindObject(victory, w) != nullptr;
  EXPECT_EQ(windows, 1);
  EXPECT_NE(FindObject(victory, "Canvas/Pop/WinPop(Clone)"), nullptr);
  EXPECT_EQ(victory["saves"]["CardSave.json"].size(), 1u) << victory["saves"].dump();
  ASSERT_TRUE(Pref(victory, "PlayerCoin").is_number());
  EXPECT_GT(Pref(victory, "PlayerCoin").get<int>(), 0);
  EXPECT_EQ(Pref(victory, "DiffMax"), 1) << "the normal difficulty is open now";

  // Home again, with the coins kept.
  auto end = ReadJson(t.path / "end.json");
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end["scene"]["buildIndex"], 1);
  EXPECT_EQ(Pref(end, "PlayerCoin"), Pref(victory, "PlayerCoin"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayFlow, ::testing::Values(1, 4));

}  // namespace

namespace {

// `flail --autoplay` alone, with no script: the bot taps through the loading screen, picks the
// tutorial (all a fresh install has) and plays it.
// The bot does not sign in for a player: a stored sign-in lets it through the panel before play.
TEST(AutoplayAlone, PlaysFromTheFirstScreenWithNoScript) {
  TempDir t;
  std::string data = (t.path / "data").string();
  std::filesystem::create_directories(t.path / "data");
  WriteFile(t.path / "data" / "prefs.json", std::string("{") + kConsentPref + "}");
  StoreSignIn(t.path / "data");
  auto r = RunGame(t.path, "--headless --autoplay --seed 2 --frames 1500 --data-dir '" + data +
                               "' --dump-state '" + (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
  auto end = ReadJson(t.path / "end.json");
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end["scene"]["buildIndex"], 2);
  EXPECT_EQ(Pref(end, "GameDifficultLv"), 0);
  EXPECT_NE(FindObject(end, "Player"), nullptr);
}

}  // namespace
