// SPDX-License-Identifier: MIT
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/ui/Button.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/WinPop.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/player/PlayerManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataSaveManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Time;
using game::GameManager;

// Starts from a held battle, so that a test can report a death straight to GameManager and then
// read back the time scale, the state, the open windows and the item store.
class DeathTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartHeldBattle();
  }
  GameManager& Manager() { return GameManager::Instance(); }
  // The item count as the save file has it.
  int SavedItemCount(const std::string& id) {
    // Emptying the container first forces the count to come from the file. Without it, an entry
    // still in memory could hide a save that never took place.
    game::ItemDataContainer::Instance().dataSavesDic.clear();
    game::ItemDataSaveManager::Instance().ReadDataJson();
    return ItemCount(id);
  }
};

TEST_F(DeathTest, DeathWithoutARepairToolStopsTimeAndShowsTheDefeat) {
  Manager().PlayerDead();
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
  EXPECT_EQ(Manager().state, 2);
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_FALSE(Manager().isUsedItem);
}

TEST_F(DeathTest, ARecordWithNoItemsLeftCountsAsNone) {
  // The record exists but its count is 0, unlike the test above, which gives no item at all.
  // Finding the key must not be enough to earn the offer.
  GiveItem("Resurrection", 0);
  Manager().PlayerDead();
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
}

TEST_F(DeathTest, TwoDeathsWithTwoItemsReviveOnceThenDefeatAndKeepTheSecondItem) {
  GiveItem("Resurrection", 2);
  Manager().PlayerDead();
  Frame();
  ASSERT_EQ(OpenCount("ItemUsePop"), 1);
  EXPECT_EQ(OpenCount("EndPop"), 0);
  // The flag is set as soon as the offer opens, before the player has answered it. The second
  // death below relies on it.
  EXPECT_TRUE(Manager().isUsedItem);
  EXPECT_EQ(Manager().state, 2);

  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/UseBtn");
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Manager().state, 1);
  EXPECT_EQ(ItemCount("Resurrection"), 1);
  Frame();
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_EQ(SavedItemCount("Resurrection"), 1);  // written at once

  // The revive brought the state back to 1, so this report is heard. One item is still left, but
  // the offer was already used in this battle, so the defeat opens and the count stays at 1.
  Manager().PlayerDead();
  Frame();
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(ItemCount("Resurrection"), 1);
}

TEST_F(DeathTest, ASecondDeathReportWhileStoppedOpensNoSecondWindow) {
  GiveItem("Resurrection", 1);
  Manager().PlayerDead();
  Manager().PlayerDead();  // two injuries ending in the same frame
  Frame();
  EXPECT_EQ(OpenCount("ItemUsePop"), 1);
  EXPECT_EQ(OpenCount("EndPop"), 0);
  // Nor over the victory window.
  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/UseBtn");
  Frame();
  Manager().WinShow();
  // The only item is spent and the offer is used up, so a report that got through here would open
  // EndPop. The zero counts below therefore show that the state left by WinShow blocks it.
  Manager().PlayerDead();
  Frame();
  EXPECT_EQ(OpenCount("EndPop"), 0);
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
}

TEST_F(DeathTest, DecliningTheOfferShowsTheDefeatAndSpendsNothing) {
  GiveItem("Resurrection", 1);
  Manager().PlayerDead();
  Frame();
  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/EndBtn");
  Frame();
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_EQ(OpenCount("EndPop"), 1);
  // Opening the offer must not take the item; only UseBtn does, as the test with two items shows.
  EXPECT_EQ(ItemCount("Resurrection"), 1);
}

TEST_F(DeathTest, ReviveBeatsBackEveryEnemyAndEndsEveryMissileOnTheField) {
  Spawner().CreateEnemy("G3");
  // The group's three grunts appear about two seconds after CreateEnemy. A shorter run would leave
  // the arena empty and fail the count below.
  Run(2.1);
  // A missile that records its Damage calls: the sweep reaches tagged missiles under the field.
  struct Missile : game::EnemyMissileBase {
    int hits = 0;
    void Damage() override { ++hits; }
  };
  GameObject& m = GameObject::Create("Missile", &field->transform);
  m.tag = "MagicMissle";
  Missile& missile = m.AddComponent<Missile>();
  GameObject& stray = GameObject::Create("Stray", &field->transform);
  // Same component and same parent as the other missile, with only the tag left out, so its 0 hits
  // show that the sweep picks by tag and not by type.
  Missile& untagged = stray.AddComponent<Missile>();

  auto enemies = engine::FindObjectsOfType<game::EnemyManager>();
  ASSERT_EQ(enemies.size(), 3u);
  std::vector<engine::Vector2> before;
  for (auto* e : enemies) before.push_back(e->transform().position());
  // Restart is called here without a death before it, so time is stopped by hand to prove that
  // Restart itself sets it going again.
  Time::timeScale = 0;
  Manager().Restart();
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(missile.hits, 1);
  EXPECT_EQ(untagged.hits, 0);
  // Positions change only as frames pass, so the knockback needs a short run before it can be
  // measured.
  Run(0.2);
  // Knocked back: every enemy moved (nothing else moves these grunts).
  for (size_t i = 0; i < enemies.size(); ++i)
    EXPECT_GT(engine::Vector2::Distance(enemies[i]->transform().position(), before[i]), 0.1f) << i;
}

TEST_F(DeathTest, ShownOperationsSetTimeAndPhase) {
  // The state is 0 before the start, 1 while the battle runs and 2 once it has stopped. Time moves
  // only in state 1 in this sequence.
  Manager().Init();
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
  EXPECT_EQ(Manager().state, 0);
  Manager().GameStart();
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Manager().state, 1);
  Manager().WinShow();
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
  EXPECT_EQ(Manager().state, 2);
  EXPECT_EQ(OpenCount("WinPop"), 1);
}

}  // namespace

namespace {

using battletest::BattleTest;
using engine::Time;

// The last enemy falls as the player takes a fatal hit: whichever ending starts first, the battle
// ends in one result window that pays once, and the other ending leaves time and camera alone.
class EndingRaceTest : public BattleTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Puts both endings one step away: one point of health makes the next hit fatal, and the last
  // level of the last layer makes the next CurrentLvEnd a victory.
  void SetUp() override {
    BattleTest::SetUp();
    StartHeldBattle();
    player =
        playercontent::BuildPlayer(field ? &field->transform : nullptr).GetComponent<game::PlayerManager>();
    Frame();
    player->roleModel->Health = 1;
    game::GameLevelModel& lv = *State().lvModel;
    // The layer has to be written before the level, because CalculateCurrentLvMax counts the
    // levels of the layer currently on record.
    lv.SetLayer(State().CalculateCurrentLayerMax());
    lv.SetLv(State().CalculateCurrentLvMax());
  }
  game::PlayerManager* player = nullptr;
};

TEST_P(EndingRaceTest, OneWindowPaysOnce) {
  const bool victoryFirst = GetParam();
  game::GameBaseModel& model = game::GameBaseModel::Instance();
  const int coinsBefore = model.Cion(), diffMaxBefore = model.DiffMax();
  if (victoryFirst) {
    State().CurrentLvEnd();  // the victory's slow zoom begins
    Frames(5);
    player->TakeDamage(1);  // and the fatal injury runs into it
  } else {
    player->TakeDamage(1);
    Run(3);  // the injury has ended in the death
    // A fatal check, because the second order means nothing unless the defeat is already showing
    // when the level end is reported.
    ASSERT_EQ(OpenCount("EndPop"), 1);
    State().CurrentLvEnd();
  }
  // Long enough for either ending to play out in full, so that a late second window or a second
  // payment would be caught.
  Run(8);
  EXPECT_EQ(OpenCount("WinPop") + OpenCount("EndPop") + OpenCount("ItemUsePop"), 1);
  EXPECT_EQ(OpenCount(victoryFirst ? "WinPop" : "EndPop"), 1);
  // Paid once, by that window alone.
  int paid = model.Cion() - coinsBefore;
  EXPECT_GT(paid, 0);
  if (victoryFirst) {
    // Comparing with the window's own figure catches a payment made elsewhere, which a plain check
    // for more than 0 would let through.
    EXPECT_EQ(paid, OpenPop("WinPop")->GetComponent<game::WinPop>()->coinsPaid());
    EXPECT_FLOAT_EQ(Time::timeScale, 1) << "the victory window opens with the game running";
    EXPECT_EQ(model.DiffMax(), diffMaxBefore + 1);
  } else {
    EXPECT_FLOAT_EQ(Time::timeScale, 0) << "the defeat keeps the battle stopped";
    EXPECT_EQ(model.DiffMax(), diffMaxBefore) << "no unlock from a lost battle";
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, EndingRaceTest, ::testing::Values(true, false), [](const auto& info) {
  return info.param ? "VictoryThenDeath" : "DeathThenVictory";
});

}  // namespace
