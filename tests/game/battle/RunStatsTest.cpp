// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/RunStats.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/RunStatsView.h"
#include "game/enemies/EnemyManager.h"
#include "game/player/PlayerManager.h"
#include "game/progress/ModeRecords.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using game::RunStats;

// Checks the figures kept during a battle (kills, damage, streaks, hearts lost, cards and time)
// and how they reach the defeat window and the mode records. The first test feeds them through
// real hits, on enemies and on the player, and through card effects. The second uses a held
// battle, where the clock is what moves, and checks that finishing freezes the figures and records
// the run a single time.
class RunStatsTest : public BattleTest {
 protected:
  RunStats& Stats() {
    // Throwing makes a battle without the component fail the test with a message instead of
    // dereferencing null.
    RunStats* s = engine::FirstActive<RunStats>();
    if (!s) throw std::runtime_error("no RunStats in the battle");
    return *s;
  }
  std::vector<game::EnemyManager*> Enemies() { return engine::FindObjectsOfType<game::EnemyManager>(); }
  static std::string Value(engine::GameObject& pop, const std::string& cell) {
    engine::Transform* t = pop.transform.Find("Panel/Stats/" + cell + "/Value");
    return t ? t->gameObject().GetComponent<engine::Text>()->text : "(missing)";
  }
};

TEST_F(RunStatsTest, KillsDamageHeartsAndStreaksFollowTheBattle) {
  playercontent::BuildPlayer();
  StartBattle(1);
  Run(3.2);  // the first group (three grunts of 3) has landed
  std::vector<game::EnemyManager*> e = Enemies();
  ASSERT_EQ(e.size(), 3u);
  RunStats& s = Stats();

  e[0]->TakeDamage(2);
  EXPECT_EQ(s.kills, 0);
  EXPECT_FLOAT_EQ(s.damage, 2);
  e[0]->TakeDamage(5);  // only the 1 it had left counts
  EXPECT_EQ(s.kills, 1);
  EXPECT_FLOAT_EQ(s.damage, 3);
  e[0]->TakeDamage(5);  // already dead: nothing more
  EXPECT_EQ(s.kills, 1);
  EXPECT_FLOAT_EQ(s.damage, 3);
  // Overkill is cut to the health left: this adds 3, not 100, and the last grunt adds 3 more,
  // giving 3 + 3 + 3 = 9.
  e[1]->TakeDamage(100);
  EXPECT_EQ(s.streak, 2);

  auto* player = engine::FindObjectOfType<game::PlayerManager>();
  ASSERT_NE(player, nullptr);
  // A lost heart resets the running streak but not the best one, which stays at 2 after the next
  // kill starts again from 1.
  player->TakeDamage(1);
  EXPECT_EQ(s.heartsLost, 1);
  EXPECT_EQ(s.streak, 0);
  e[2]->TakeDamage(100);
  EXPECT_EQ(s.kills, 3);
  EXPECT_EQ(s.streak, 1);
  EXPECT_EQ(s.bestStreak, 2);
  EXPECT_FLOAT_EQ(s.damage, 9);

  game::CardSlot& slot = engine::GameObject::Create("Slot").AddComponent<game::CardSlot>();
  slot.cardDataModel.Id = "HpAdd";
  slot.CardEffect();
  slot.cardDataModel.Id = "DamageAdd";
  slot.CardEffect();
  EXPECT_EQ(s.cards, 2);
}

TEST_F(RunStatsTest, TheClockRunsOnGameTimeAndStopsWithTheResult) {
  StartHeldBattle();
  RunStats& s = Stats();
  const float start = s.seconds;
  Run(2);
  EXPECT_NEAR(s.seconds - start, 2, 0.02);
  engine::Time::timeScale = 0;  // paused
  Run(5);
  EXPECT_NEAR(s.seconds - start, 2, 0.02);
  engine::Time::timeScale = 1;

  game::GameManager::Instance().PlayerDead();  // no repair tool: the defeat window
  Frame();
  engine::GameObject* pop = OpenPop("EndPop");
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(s.finished());
  EXPECT_EQ(Value(*pop, "Time"), game::RunStatsView::Clock(s.seconds));
  EXPECT_EQ(Value(*pop, "Kills"), "0");
  const float frozen = s.seconds;
  // Game time must run again here, otherwise the seconds would stand still anyway and the next
  // check would prove nothing.
  engine::Time::timeScale = 1;
  Run(1);
  EXPECT_FLOAT_EQ(s.seconds, frozen);
  RunStats::Kill();  // nothing counts any more
  EXPECT_EQ(s.kills, 0);
  // The battle went into the records once.
  EXPECT_EQ(game::ModeRecords::Instance().runs(), 1);
  s.Finish();
  EXPECT_EQ(game::ModeRecords::Instance().runs(), 1);
}

TEST_F(RunStatsTest, FiguresAreWrittenAsThePlayerReadsThem) {
  struct Case {
    float seconds;
    const char* clock;
  };
  // Seconds are cut, not rounded (59.99 stays 0:59), minutes run on past an hour (4500 / 60 = 75),
  // and negative time shows as zero.
  for (const Case& c :
       {Case{0, "0:00"}, Case{59.99f, "0:59"}, Case{65.4f, "1:05"}, Case{4500, "75:00"}, Case{-3, "0:00"}})
    EXPECT_EQ(game::RunStatsView::Clock(c.seconds), c.clock) << c.seconds;
  // 12.25 is exact in binary, so this pins that a half rounds up; rounding half to even would
  // print 12.2.
  EXPECT_EQ(game::RunStatsView::Tenths(12.25f), "12.3");
  EXPECT_EQ(game::RunStatsView::Tenths(3), "3.0");
}

}  // namespace
