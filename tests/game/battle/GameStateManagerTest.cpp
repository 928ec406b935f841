// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/CardSlot.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/CardDataManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::PlayerPrefs;
using engine::Time;

class BattleFlowTest : public BattleTest {
 protected:
  // Kills every enemy standing in the arena, as the ball would.
  void KillAll() {
    for (auto* e : engine::FindObjectsOfType<game::EnemyManager>()) e->TakeDamage(100);
  }
  int EnemiesInField() { return static_cast<int>(engine::FindObjectsOfType<game::EnemyManager>().size()); }
  // Waits for the current fight's enemies, kills them, and lets the level end.
  void ClearFight() {
    Run(2.1);
    ASSERT_GT(EnemiesInField(), 0);
    KillAll();
    Frame();
  }
};

TEST_F(BattleFlowTest, StartSetsTheLevelRecordAndStartsTheFirstLevelAfterOneSecond) {
  PlayerPrefs::SetInt("GameLayer", 4);  // what the last battle left behind
  StartBattle(1);
  Frame();
  EXPECT_EQ(PlayerPrefs::GetInt("GameLvId"), 1101);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLv"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLayer"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDifficultLv"), 1);
  EXPECT_EQ(OpenCount("GameStartPop"), 1);
  EXPECT_NE(engine::GameObject::Find("Canvas/Hud/Hud(Clone)"), nullptr);
  Run(0.9);
  EXPECT_EQ(Spawner().monsterNum, 0);
  Run(0.2);
  EXPECT_EQ(Spawner().monsterNum, 3);  // group G3, counted before the enemies exist
  EXPECT_EQ(EnemiesInField(), 0);
}

TEST_F(BattleFlowTest, StartForgetsThePreviousBattlesCards) {
  game::CardSave card;
  card.Id = "HpAdd";
  game::CardContainer::Instance().DataSavesDic.Set("HpAdd", card);
  game::CardSaveManager::Instance().SaveDataJson();
  StartBattle(0);
  Frame();
  EXPECT_TRUE(game::CardContainer::Instance().DataSavesDic.empty());
  game::CardSaveManager::Instance().ReadDataJson();
  EXPECT_TRUE(game::CardContainer::Instance().DataSavesDic.empty());
}

TEST_F(BattleFlowTest, LevelWalkThroughALayerThenIntoTheNextLayer) {
  StartBattle(1);
  Frame();
  int changes = 0;
  State().lvChangeEvent.AddListener([&] { ++changes; });
  Run(1.05);
  std::vector<int> ids{PlayerPrefs::GetInt("GameLvId")};
  for (int level = 0; level < 2; ++level) {
    ClearFight();
    Run(0.55);  // the 0.5 s wait after the last enemy
    ids.push_back(PlayerPrefs::GetInt("GameLvId"));
    Run(1.55);  // the next level starts 1.5 s later
  }
  EXPECT_EQ(ids, (std::vector<int>{1101, 1102, 1103}));
  EXPECT_EQ(changes, 2);

  ClearFight();
  Run(0.55);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLvId"), 1201);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLayer"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLv"), 1);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(OpenCount("NextLayerStartPop"), 1);
}

TEST_F(BattleFlowTest, LayerChangeRunsSlowMotionUntilTheViewHasShrunkThenRestoresIt) {
  StartBattle(1);
  Frame();
  auto* cam = engine::FindObjectOfType<engine::VirtualCamera>();
  ASSERT_NE(cam, nullptr);
  Run(1.05);
  for (int i = 0; i < 2; ++i) {
    ClearFight();
    Run(2.1);
  }
  ClearFight();
  Run(0.5);
  // Frames until the layer routine starts.
  for (int i = 0; i < 30 && Time::timeScale == 1; ++i) Frame();
  ASSERT_FLOAT_EQ(Time::timeScale, 0.2f);
  int slowFrames = 0;
  while (cam->lensOrthoSize > 4 && slowFrames < 2000) {
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    Frame();
    ++slowFrames;
  }
  // The routine steps every 0.02 s of real time by the scaled delta: one unit takes between one
  // and two and a half real seconds, depending on the frame rate.
  EXPECT_GT(slowFrames, 60);
  EXPECT_LT(slowFrames, 150);
  Run(0.1);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  Run(0.5);
  EXPECT_GE(cam->lensOrthoSize, 5);
  EXPECT_LT(cam->lensOrthoSize, 5.2f);
  EXPECT_EQ(Spawner().monsterNum, 0);
  Run(1.05);
  EXPECT_EQ(Spawner().monsterNum, 1);  // 1201 has begun
}

TEST_F(BattleFlowTest, CardLevelSpawnsNothingAndTheNextLevelStartsAfterThePick) {
  game::CardDataManager::Instance().Clear();
  game::CardDataManager::Instance().LoadJson();
  StartBattle(0);
  Frame();
  engine::Timers::CancelAll(State());  // the walk's own start of level 101
  State().lvModel->SetLv(3);           // 103, the card choice
  State().CheckType();
  Run(3);
  EXPECT_EQ(Spawner().monsterNum, 0);
  ASSERT_EQ(OpenCount("ChooseCardPop"), 1);
  OpenPop("ChooseCardPop")->GetComponentInChildren<game::CardSlot>()->Choose();
  EXPECT_EQ(PlayerPrefs::GetInt("GameLvId"), 104);
  Run(1.4);
  EXPECT_EQ(OpenCount("WarningPop"), 0);
  Run(0.15);
  EXPECT_EQ(OpenCount("WarningPop"), 1);  // 104 is the boss fight
}

TEST_F(BattleFlowTest, BossLevelWarnsAndSpawnsThreeSecondsLater) {
  StartBattle(0);
  Frame();
  State().lvModel->SetLv(4);
  State().CheckType();
  Frame();
  EXPECT_EQ(OpenCount("WarningPop"), 1);
  Run(2.9);
  EXPECT_EQ(Spawner().monsterNum, 0);
  Run(0.15);
  EXPECT_EQ(Spawner().monsterNum, 1);
}

TEST_F(BattleFlowTest, TimersStandStillWhileTheGameIsPaused) {
  StartBattle(1);
  Frame();
  Time::timeScale = 0;
  Run(5);
  EXPECT_EQ(Spawner().monsterNum, 0);
  Time::timeScale = 1;
  Run(1.05);
  EXPECT_EQ(Spawner().monsterNum, 3);
}

// A level the table lacks cannot be played: the run ends as a defeat (its window, no revive
// offer, never the victory) instead of leaving the player in an empty arena for good.
TEST_F(BattleFlowTest, AGapInTheLevelNumberingEndsTheRunAsADefeatWithALogLine) {
  GiveItem("Resurrection", 1);
  game::GameLvDataManager::Instance().GameLvDataDic.Remove("1102");
  engine::Debug::Capture cap;
  StartBattle(1);
  Frame();
  Run(1.05);
  ClearFight();
  Run(2.5);
  EXPECT_TRUE(cap.Contains("[E] Level 1102 has no row in the level table; the run ends as a defeat"));
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(OpenCount("ItemUsePop") + OpenCount("WinPop"), 0);
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
  EXPECT_EQ(game::GameManager::Instance().state, game::GameManager::kStopped);
}

TEST_F(BattleFlowTest, LevelOfAnUnknownTypeEndsWithALogLineInsteadOfWaiting) {
  game::GameLvDataManager::Instance().GameLvDataDic.at("1101").Type = 9;
  engine::Debug::Capture cap;
  StartBattle(1);
  Run(1.05);
  EXPECT_TRUE(cap.Contains("[E] Level 1101 has type 9"));
  EXPECT_EQ(Spawner().monsterNum, 0);
  Run(2);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLvId"), 1102);
}

TEST_F(BattleFlowTest, LevelAndLayerCountsComeFromTheDifficultysRows) {
  StartBattle(1);
  Frame();
  EXPECT_EQ(State().CalculateCurrentLvMax(), 3);
  EXPECT_EQ(State().CalculateCurrentLayerMax(), 2);
  State().lvModel->SetLayer(2);
  EXPECT_EQ(State().CalculateCurrentLvMax(), 1);
}

// The last level of the last layer: victory zoom, the win window, and the unlock of the next
// difficulty only when the highest unlocked one was cleared.
struct WinCase {
  int diffMax;
  int difficulty;
  int expectedDiffMax;
};
class WinTest : public BattleFlowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, WinningUnlocksTheNextDifficultyOnlyFromTheTop) {
  WinCase c = GetParam();
  game::GameBaseModel::Instance().SetDiffMax(c.diffMax);
  StartBattle(c.difficulty);
  Frame();
  game::GameLevelModel& lv = *State().lvModel;
  // Jump to the last level of the last layer.
  int lastLayer = State().CalculateCurrentLayerMax();
  lv.SetLayer(lastLayer);
  lv.SetLv(State().CalculateCurrentLvMax());
  State().CurrentLvEnd();
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
  Run(3);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(OpenCount("WinPop"), 1);
  EXPECT_EQ(game::GameBaseModel::Instance().DiffMax(), c.expectedDiffMax);
  auto* cam = engine::FindObjectOfType<engine::VirtualCamera>();
  EXPECT_LE(cam->lensOrthoSize, 4);  // the camera stays zoomed in
}

INSTANTIATE_TEST_SUITE_P(Unlock, WinTest,
                         ::testing::Values(WinCase{0, 0, 1}, WinCase{1, 0, 1}, WinCase{1, 1, 2},
                                           WinCase{2, 1, 2}));

TEST_F(BattleFlowTest, SecondManagersDestroyThemselvesAndLeaveTheFirstInPlace) {
  StartBattle(0);
  Frame();
  game::GameStateManager* first = &State();
  engine::GameObject& extra = engine::GameObject::Create("Extra");
  extra.AddComponent<game::GameStateManager>();
  extra.AddComponent<game::GameManager>();
  engine::Ref<engine::GameObject> ref(extra);
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(&State(), first);
  EXPECT_TRUE(game::GameManager::HasInstance());
}

}  // namespace
