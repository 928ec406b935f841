// SPDX-License-Identifier: MIT
#include "engine/io/PlayerPrefs.h"
#include "game/battle/GameLevelModel.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using engine::PlayerPrefs;
using game::GameLevelModel;

TEST_F(BattleTest, LevelRecordWritesThroughToTheSavedPreferences) {
  GameLevelModel lv;
  lv.SetDifficultLv(1);
  lv.SetLayer(2);
  lv.SetLv(3);
  // The id packs the three parts as difficulty * 1000 + layer * 100 + level, here 1000 + 200 + 3.
  EXPECT_EQ(lv.Id(), 1203);
  // Saved, not only set: a reload of the file still has the position.
  PlayerPrefs::Load();
  EXPECT_EQ(PlayerPrefs::GetInt("GameDifficultLv"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLayer"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLv"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLvId"), 1203);
}

TEST_F(BattleTest, LevelRecordReadsTheStoreNotItsOwnCopy) {
  GameLevelModel lv;
  lv.SetLv(1);
  // Writing the key behind the model's back tells a stored value from a cached one: a cached level
  // would still read 1.
  PlayerPrefs::SetInt("GameLv", 7);
  EXPECT_EQ(lv.Lv(), 7);
}

TEST_F(BattleTest, ChangingTheDifficultyAloneLeavesTheIdUntilTheNextLevelOrLayerWrite) {
  GameLevelModel lv;
  lv.SetDifficultLv(0);
  lv.SetLayer(1);
  lv.SetLv(2);
  EXPECT_EQ(lv.Id(), 102);
  lv.SetDifficultLv(2);
  EXPECT_EQ(lv.Id(), 102);
  // Writing the same level again is enough to rebuild the id: 2 * 1000 + 100 + 2 = 2102.
  lv.SetLv(2);
  EXPECT_EQ(lv.Id(), 2102);
}

}  // namespace
