// SPDX-License-Identifier: MIT
// The card re-deal through the shipped house advert on the real executable: the bot wins the
// tutorial's two fights, the script taps the advert button of the card choice, the advert plays
// its 15 seconds to the end while the battle stands still (the bot waits it out), a new set of
// cards is dealt, the button is gone, and the bot takes one of the new cards.
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

constexpr const char* kPop = "Canvas/Pop/ChooseCardPop(Clone)";

bool Active(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* o = FindObject(dump, path);
  return o && o->value("active", false);
}

TEST(AdvertFlow, TheRedealButtonPlaysTheHouseAdvertToItsEndAndDealsNewCards) {
  TempDir t;
  std::string data = (t.path / "data").string();
  const std::string btn = std::string(kPop) + "/Panel/AdsBtn";
  // The advert loads on the machine's own clock (a busy machine plays a whole battle headless
  // before a load that failed has retried), so the script waits for it to be ready before the
  // card choice comes, since the bot takes a card 0.8 s after it.
  WriteFile(t.path / "s.txt", IntoTutorialBattle() +
                                  "wait-log 60 Developer callback onAdLoad :\n"
                                  "wait-for " +
                                  btn +
                                  " 120\n"
                                  "dump " +
                                  (t.path / "before.json").string() + "\ntap " + btn +
                                  "\n"
                                  "frames 2\n"
                                  "expect HouseAdvert(Clone)\n"
                                  "wait 10\n"
                                  // Still showing: the bot has not closed it nor taken a card.
                                  "expect HouseAdvert(Clone)\n"
                                  "expect " +
                                  kPop +
                                  "\n"
                                  "dump " +
                                  (t.path / "during.json").string() +
                                  "\n"
                                  // The bot takes a card 0.8 s after the new hand, well after
                                  // these frames.
                                  "wait-log 60 广告回调：\n"
                                  "frames 2\n"
                                  "dump " +
                                  (t.path / "after.json").string() +
                                  "\n"
                                  "wait 4\n");
  auto r = RunGame(t.path, "--headless --autoplay --seed 2 --data-dir '" + data + "' --script '" +
                               (t.path / "s.txt").string() + "' --dump-state '" +
                               (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);

  auto before = ReadJson(t.path / "before.json");
  auto during = ReadJson(t.path / "during.json");
  auto after = ReadJson(t.path / "after.json");
  auto end = ReadJson(t.path / "end.json");
  ASSERT_FALSE(before.is_discarded() || during.is_discarded() || after.is_discarded() || end.is_discarded());

  // While the advert shows the battle is in the background: time stands still under it.
  EXPECT_TRUE(Active(during, "HouseAdvert(Clone)/Countdown/Text"));
  EXPECT_TRUE(Active(during, btn));

  // After it: the advert is gone, the toast says so, a new hand lies there and the button is gone.
  EXPECT_EQ(FindObject(after, "HouseAdvert(Clone)"), nullptr);
  ASSERT_TRUE(Active(after, kPop));
  EXPECT_FALSE(Active(after, btn)) << "one re-deal per pop-up";
  std::string log = ReadFile(t.path / "data" / "log.txt");
  EXPECT_NE(log.find("Developer onReward------->"), std::string::npos);
  EXPECT_NE(log.find("广告回调："), std::string::npos);
  EXPECT_NE(log.find("可选择的卡牌数量16\n[I] 可选择的卡牌数量16"), std::string::npos);
  const nlohmann::json* toast = FindObject(after, "Canvas/Pop/Toast(Clone)/Text");
  ASSERT_NE(toast, nullptr);
  EXPECT_NE(toast->dump().find("更换成功"), std::string::npos);

  // Then the bot took one of the new cards and the battle went on to the boss level.
  EXPECT_EQ(FindObject(end, kPop), nullptr);
  EXPECT_GE(end["prefs"]["GameLvId"].is_object() ? end["prefs"]["GameLvId"]["v"].get<int>()
                                                 : end["prefs"]["GameLvId"].get<int>(),
            104);
}

}  // namespace
