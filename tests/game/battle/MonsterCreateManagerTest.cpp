// SPDX-License-Identifier: MIT
#include <string>

#include "game/battle/MissileManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;

// Drives a battle's monster spawner by hand and checks its count of monsters, the delayed landing
// of enemies and the moment the level is left. The fixture holds the battle's own start, so the
// count moves only through the calls and kills made here. Tests step game time with Frame and Run,
// then read the result from monsterNum, from the live EnemyManager objects and from the GameLvId
// preference, which goes from 1101 to 1102 when the level ends. DiffRateTest lets the battle start
// normally instead, since it needs the rate set for a difficulty.
class SpawnerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartHeldBattle();  // these tests drive the spawner themselves
  }
  std::vector<game::EnemyManager*> Enemies() { return engine::FindObjectsOfType<game::EnemyManager>(); }
  int LvId() { return engine::PlayerPrefs::GetInt("GameLvId"); }
};

TEST_F(SpawnerTest, GroupCountsAtOnceAndEnemiesLandTwoSecondsLaterAtTheirPoints) {
  Spawner().CreateEnemy("G3");
  EXPECT_EQ(Spawner().monsterNum, 3);
  Frame();
  // A spawn mark per enemy under the arena, at the group's world points.
  int marks = 0;
  for (engine::Transform* t : field->transform.children())
    if (t->gameObject().name == "MonsterCreateEffect(Clone)") ++marks;
  EXPECT_EQ(marks, 3);
  // One frame plus 1.9 s stays just short of the two seconds; the 0.15 s that follow carry the
  // clock past them, to about 2.05 s.
  Run(1.9);
  EXPECT_TRUE(Enemies().empty());
  Run(0.15);
  auto enemies = Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_EQ(&enemies[0]->transform().parent()->gameObject(), field);
  EXPECT_FLOAT_EQ(enemies[0]->transform().position().x, -5);
  EXPECT_FLOAT_EQ(enemies[0]->transform().position().y, 4);
  ASSERT_TRUE(enemies[0]->enemyModel);
  EXPECT_EQ(enemies[0]->enemyModel->Id, "Grunt");
  EXPECT_FLOAT_EQ(enemies[0]->enemyModel->Health, 3);
  // Landing adds nothing: the three were already counted when the group was requested.
  EXPECT_EQ(Spawner().monsterNum, 3);
}

// The level ends 0.5 s after the last enemy is gone, or 1.5 s while a missile is still flying at
// that moment.
struct EndWait {
  int missiles;
  // Seconds after the last death that bracket the wait. The second Run covers only the difference,
  // for example 0.55 - 0.45 = 0.1 s.
  double justBefore, justAfter;
};
class LevelEndTest : public SpawnerTest, public ::testing::WithParamInterface<EndWait> {};

TEST_P(LevelEndTest, LastEnemyGoneEndsTheLevelAfterTheWait) {
  EndWait c = GetParam();
  Spawner().CreateEnemy("G3");
  Run(2.1);
  auto enemies = Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  // A grunt has 3 health, so 10 kills it outright; the frame after lets both deaths reach the
  // count.
  enemies[0]->TakeDamage(10);
  enemies[1]->TakeDamage(10);
  Frame();
  EXPECT_EQ(Spawner().monsterNum, 1);
  Run(1);
  EXPECT_EQ(LvId(), 1101);  // one still stands
  // Must be set before the killing blow, because the length of the wait is settled when the last
  // enemy goes.
  engine::FindObjectOfType<game::MissileManager>()->missileNum = c.missiles;
  Enemies()[0]->TakeDamage(10);
  Frame();
  EXPECT_EQ(Spawner().monsterNum, 0);
  engine::FindObjectOfType<game::MissileManager>()->missileNum = 0;  // read once, at the start
  Run(c.justBefore);
  EXPECT_EQ(LvId(), 1101);
  Run(c.justAfter - c.justBefore);
  EXPECT_EQ(LvId(), 1102);
}

INSTANTIATE_TEST_SUITE_P(Waits, LevelEndTest,
                         ::testing::Values(EndWait{0, 0.45, 0.55}, EndWait{2, 1.45, 1.55}));

TEST_F(SpawnerTest, ASoldierSpawnedAsItsLastSiblingDiesKeepsTheLevelGoing) {
  Spawner().CreateEnemy("G1");
  Run(2.1);
  ASSERT_EQ(Enemies().size(), 1u);
  // The soldier is counted at once, so the count goes 1, 2, 1 and never touches 0 when the grunt
  // dies.
  Spawner().CreateEnemyInsById("EnemyFactorySoldier", {1, 1});
  EXPECT_EQ(Spawner().monsterNum, 2);
  Enemies()[0]->TakeDamage(10);
  Frame();
  EXPECT_EQ(Spawner().monsterNum, 1);
  Run(2);
  EXPECT_EQ(LvId(), 1101);
  auto enemies = Enemies();
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->enemyModel->Id, "EnemyFactorySoldier");
  EXPECT_FLOAT_EQ(enemies[0]->transform().position().x, 1);
  enemies[0]->TakeDamage(10);
  Run(0.6);
  EXPECT_EQ(LvId(), 1102);
}

TEST_F(SpawnerTest, AnExtraCountLikeTheBossGunHoldsTheLevelUntilItGoesToo) {
  Spawner().CreateEnemy("G1");
  // One enemy plus this makes 2, so the grunt's death leaves 1 and the end is not started.
  Spawner().ChangeMonsterNum(1);  // the gun starting
  Run(2.1);
  Enemies()[0]->TakeDamage(10);
  Run(1);
  EXPECT_EQ(LvId(), 1101);
  Spawner().ChangeMonsterNum(-1);  // the gun destroyed
  Run(0.6);
  EXPECT_EQ(LvId(), 1102);
}

TEST_F(SpawnerTest, AGroupWithNoRowsEndsTheLevelWithALogLineInsteadOfWaiting) {
  engine::Debug::Capture cap;
  Spawner().CreateEnemy("NoSuchGroup");
  EXPECT_EQ(Spawner().monsterNum, 0);
  EXPECT_TRUE(cap.Contains("[E] Monster group \"NoSuchGroup\" has no rows"));
  // Still inside the 0.5 s wait: an empty group does not end the level within the call itself.
  Run(0.4);
  EXPECT_EQ(LvId(), 1101);
  Run(2);
  EXPECT_EQ(LvId(), 1102);
}

// A monster without a template (broken tables) counts as killed when its spawn comes to nothing,
// so the level still ends, once, and the fault is reported once.
TEST_F(SpawnerTest, UnknownMonsterIsCountedAsKilledAndTheLevelEndsOnce) {
  game::MonsterDataModel row = Spawner().GetEnemyModel("Nobody");
  EXPECT_TRUE(row.Id.empty());
  EXPECT_EQ(row.Hp, 0);
  engine::Debug::Capture log;
  Spawner().CreateEnemy("GX");
  Spawner().CreateEnemy("GX");
  // Both requests are counted before their missing template matters; the count falls back only
  // when the spawns come due.
  EXPECT_EQ(Spawner().monsterNum, 2);
  Run(2.1);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(Spawner().monsterNum, 0);
  int reports = 0;
  for (const std::string& line : log.Lines()) reports += line.find("怪物没有模板") != std::string::npos;
  EXPECT_EQ(reports, 1);
  Run(1);
  EXPECT_EQ(LvId(), 1102);
  Run(3);
  EXPECT_EQ(LvId(), 1102);  // ended exactly once
}

// The difficulty rate multiplies every enemy's health.
struct RateCase {
  int difficulty;
  float rate;
};
class DiffRateTest : public BattleTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(DiffRateTest, RateByDifficultyScalesTheTablesHealth) {
  RateCase c = GetParam();
  StartBattle(c.difficulty);
  Frame();
  EXPECT_FLOAT_EQ(State().diffRate, c.rate);
  game::MonsterCreateManager& spawner = Spawner();
  // Grunt has 3 health in the table, so a rate of 2 gives a model with 6.
  auto model = spawner.SetEnemyModel(spawner.GetEnemyModel("Grunt"));
  EXPECT_FLOAT_EQ(model->Health, 3 * c.rate);
  EXPECT_TRUE(static_cast<bool>(model->Obj));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DiffRateTest,
                         ::testing::Values(RateCase{0, 1}, RateCase{1, 1}, RateCase{2, 2}));

TEST_F(SpawnerTest, EnemyDestroyedWithoutASpawnerChangesNothing) {
  Spawner().CreateEnemy("G1");
  Run(2.1);
  engine::Ref<GameObject> enemy(&Enemies()[0]->gameObject());
  // Removed immediately, while the enemy's own destruction is left to the next frame, so the enemy
  // goes when no spawner exists.
  engine::DestroyImmediate(*engine::GameObject::Find("GameManager"));
  engine::Destroy(*enemy);
  Frame();  // must not reach a spawner that is gone
  EXPECT_FALSE(enemy);
}

}  // namespace
