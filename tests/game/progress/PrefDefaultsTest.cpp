// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/TimeManager.h"
#include "tests/game/foundation/DataTestSupport.h"

using engine::PlayerPrefs;
using namespace game;

// Boot's progress steps in their order: defaults, save files, the day check.
class BootProgress : public datatest::DataTest {
 protected:
  // Reads the clock and the stored values, so a test has to set both before calling it.
  void Boot() {
    // The container is a singleton and outlives a test. It is emptied here, as a new process would
    // find it.
    SkinDataContainer::Instance().DataSavesDic.clear();
    // A second model would destroy its own object, so one is made only when none exists.
    if (!GameBaseModel::HasInstance())
      engine::GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
    // Has to come before the day check, which needs the stored restart time that a fresh install
    // does not have yet.
    PrefDefaults::WriteBootDefaults();
    SaveFiles::ReadAll();
    time = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
    time->Init();
  }
  // Null until Boot has run. The component belongs to its game object, not to the fixture.
  TimeManager* time = nullptr;
};

TEST_F(BootProgress, FreshInstallWritesEveryDefaultAndArmsTheMidnightTimer) {
  FixClock(DateTime{2024, 1, 5, 13, 4, 9});
  Boot();
  PlayerPrefs::Load();  // every default was saved
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), "01/05/2024 13:04:09");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsRestartTime), 1);
  // A missing key reads as 0 too, so the key itself is checked before its value.
  EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::SkillLv));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerHp), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::PlayerDamage), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::CoinRate), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangCoin), 100);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangMaxTime), 12);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data" / "JsonData"),
                          std::filesystem::directory_iterator()),
            6);
  ASSERT_TRUE(time->armed());
  // From 13:04:09 to 23:59:59 is 10 hours, 55 minutes and 50 seconds, or 39350 seconds.
  EXPECT_EQ(time->ResetSecondTotal(), 10 * 3600 + 55 * 60 + 50);  // to 23:59:59
}

TEST_F(BootProgress, SecondBootKeepsStoredValuesAndRepairsOnlyNearZeroOnes) {
  PlayerPrefs::SetInt(PrefKeys::PlayerHp, -1);  // negative: not a missing value
  // 0.05 is near enough to zero to count as missing and becomes 1, while the -0.1 below is kept.
  PlayerPrefs::SetFloat(PrefKeys::PlayerDamage, 0.05f);
  PlayerPrefs::SetFloat(PrefKeys::CoinRate, -0.1f);
  PlayerPrefs::SetInt(PrefKeys::SkillLv, 4);
  PlayerPrefs::SetInt(PrefKeys::HangCoin, 250);
  PlayerPrefs::SetString(PrefKeys::RestartTime, "2024/1/4 08:00:00");
  PlayerPrefs::SetInt(PrefKeys::IsRestartTime, 0);
  PlayerPrefs::Save();
  // Twelve hours after the stored restart time but on the same date, so the day check must not
  // start a new day.
  FixClock(DateTime{2024, 1, 4, 20, 0, 0});
  Boot();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerHp), -1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::PlayerDamage), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::CoinRate), -0.1f);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 4);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangCoin), 250);
  // This key was not stored above, so its default is filled in even though other values exist
  // already.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangMaxTime), 12);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), "2024/1/4 08:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsRestartTime), 0);  // same day: the gift stays taken
}
