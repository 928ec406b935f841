// The bot playing the tutorial on the real executable from a fresh install: loading, a tap, home,
// the tutorial slot, and then --autoplay alone at the controls through both fight levels.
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

TEST_P(AutoplayFlow, BotClearsTheTutorialFightsFromAFreshInstall) {
  TempDir t;
  std::string data = (t.path / "data").string();
  std::string mid = (t.path / "mid.json").string();
  WriteFile(t.path / "s.txt",
            IntoTutorialBattle() +
                // Two fights of about 15 s each, with banners and pauses between; a look in the first.
                "wait 10\n"
                "dump " +
                mid +
                "\n"
                "wait 50\n");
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

  auto end = ReadJson(t.path / "end.json");
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end["scene"]["buildIndex"], 2);
  EXPECT_EQ(Pref(end, "GameDifficultLv"), 0);
  // Both fight levels (101, 102) were won by the bot alone: the run stands on the card level 103
  // or beyond it.
  ASSERT_TRUE(Pref(end, "GameLvId").is_number());
  int reached = Pref(end, "GameLvId").get<int>();
  EXPECT_GE(reached, 103);
  for (const char* w : kResultWindows) EXPECT_EQ(FindObject(end, w), nullptr) << w << " on level " << reached;
  EXPECT_EQ(FindObject(end, "Canvas/Pop/ItemUsePop(Clone)"), nullptr);
  ASSERT_NE(FindObject(end, "Player"), nullptr);
  // Nothing is paid before a result window.
  EXPECT_TRUE(Pref(end, "PlayerCoin").is_null() || Pref(end, "PlayerCoin") == 0);
  // Without a card pop-up the card level has nothing to pick and the run waits there.
  if (r.output.find("missing template Prefabs/Pop/ChooseCardPop") != std::string::npos) {
    EXPECT_EQ(reached, 103);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayFlow, ::testing::Values(1, 4));

}  // namespace

namespace {

// `flail --autoplay` alone, with no script: the bot taps through the loading screen, picks the
// tutorial (all a fresh install has) and plays it.
TEST(AutoplayAlone, PlaysFromAFreshInstallWithNoScript) {
  TempDir t;
  std::string data = (t.path / "data").string();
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
