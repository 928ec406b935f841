// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/boot/LoadingManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::PlayerPrefs;
using namespace game;

namespace {

class LoadingScene : public boottest::SceneTest {
 protected:
  void Load() {
    engine::SceneManager::LoadNow(0);
    manager = engine::FindObjectOfType<LoadingManager>();
    ASSERT_NE(manager, nullptr);
  }
  // Frames until the bar is done (at most 3 s of frames).
  int RunUntilReady() {
    int n = 0;
    while (!manager->ready() && n < 180) {
      Frame();
      ++n;
    }
    return n;
  }
  std::string Percent() const { return manager->proText->text; }

  LoadingManager* manager = nullptr;
};

TEST_F(LoadingScene, FreshInstallBootWritesDefaultsTablesAndTheSixFiles) {
  Load();
  Frame();              // the first Start runs the whole boot
  PlayerPrefs::Load();  // every default was saved, not just set
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::SkillLv));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerHp), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::PlayerDamage), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::CoinRate), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), "01/05/2024 13:04:09");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsRestartTime), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangCoin), 100);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangMaxTime), 12);

  for (const char* f : {"CardSave.json", "EquipChipData.json", "EquipData.json", "ItemData.json",
                        "SevenDaysData.json", "SkinData.json"})
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "JsonData" / f)) << f;
  EXPECT_EQ(SkinDataContainer::Instance().DataSavesDic.size(), 2u);  // the two starting skins
  EXPECT_NE(ReadFile(dir / "data" / "JsonData" / "SkinData.json"), "");

  // The tables and the pop-up manager came up, on the shared object that outlives the scene.
  EXPECT_FALSE(GameLvDataManager::Instance().GameLvDataDic.empty());
  EXPECT_FALSE(CardDataManager::Instance().CardDataList.empty());
  ASSERT_TRUE(UIManager::HasInstance());
  EXPECT_TRUE(UIManager::Instance().initialized());
  GameObject* shared = GameObject::Find("SingletonMono");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(&UIManager::Instance().gameObject(), shared);
  EXPECT_TRUE(GameBaseModel::HasInstance());
}

TEST_F(LoadingScene, BarClimbsByEightToNinetyNineAndATapMakesItHundred) {
  Load();
  std::vector<std::string> shown;
  for (int i = 0; i < 180 && !manager->ready(); ++i) {
    Frame();
    if (shown.empty() || shown.back() != Percent()) shown.push_back(Percent());
  }
  ASSERT_TRUE(manager->ready());
  const std::vector<std::string> expected = {"8%",  "16%", "24%", "32%", "40%", "48%", "56%",
                                             "64%", "72%", "80%", "88%", "96%", "99%"};
  EXPECT_EQ(shown, expected);
  EXPECT_NEAR(manager->slider->value(), 0.99f, 1e-6f);
  // Ready: the bar is hidden, the invitation shows, and the home scene is still held back.
  EXPECT_FALSE(manager->loadingObj->activeSelf());
  EXPECT_TRUE(manager->startText->gameObject().activeSelf());
  Frames(30);
  EXPECT_EQ(Percent(), "99%");
  EXPECT_EQ(ActiveBuildIndex(), 0);
  ASSERT_FALSE(manager->op->allowSceneActivation);

  ASSERT_TRUE(Tap(Required("Canvas/Loading/Bg")));
  EXPECT_EQ(Percent(), "100%");
  EXPECT_NEAR(manager->slider->value(), 1.0f, 1e-6f);
  EXPECT_TRUE(manager->op->allowSceneActivation);
  Frame();  // the held load completes at the end of the frame
  EXPECT_EQ(ActiveBuildIndex(), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "OpenScene");
}

TEST_F(LoadingScene, TheBarTakesAboutOnePointThreeSecondsWhateverTheLoad) {
  Load();
  int frames = RunUntilReady();
  // Thirteen waits of 0.1 s at 60 frames a second.
  EXPECT_GE(frames, 78);
  EXPECT_LE(frames, 13 * 7 + 1);
}

TEST_F(LoadingScene, ATapBeforeReadyDoesNothing) {
  Load();
  Frames(20);
  ASSERT_FALSE(manager->ready());
  GameObject& bg = Required("Canvas/Loading/Bg");
  EXPECT_FALSE(bg.GetComponent<engine::Button>()->enabled());
  Tap(bg);
  TapAt({100, 100});
  Frames(3);
  EXPECT_FALSE(manager->op->allowSceneActivation);
  EXPECT_NE(Percent(), "100%");
  EXPECT_EQ(ActiveBuildIndex(), 0);

  RunUntilReady();
  Frames(40);
  EXPECT_EQ(ActiveBuildIndex(), 0);  // still waiting for a tap of its own
  TapAt({100, 100});                 // anywhere on the screen: the background takes it
  Frame();
  EXPECT_EQ(ActiveBuildIndex(), 1);
}

TEST_F(LoadingScene, ASecondTapChangesNothingMore) {
  Load();
  RunUntilReady();
  manager->EnterGame();
  manager->EnterGame();
  EXPECT_EQ(Percent(), "100%");
  EXPECT_TRUE(manager->op->allowSceneActivation);
  Frame();
  EXPECT_EQ(ActiveBuildIndex(), 1);
  EXPECT_EQ(engine::FindObjectOfType<LoadingManager>(), nullptr);
}

TEST_F(LoadingScene, TheInvitationPulsesBetweenOneAndOnePointZeroFive) {
  Load();
  RunUntilReady();
  engine::Transform& label = manager->startText->transform();
  float lo = 10, hi = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    lo = std::min(lo, label.localScale.x);
    hi = std::max(hi, label.localScale.x);
    EXPECT_FLOAT_EQ(label.localScale.x, label.localScale.y);
  }
  EXPECT_FLOAT_EQ(lo, 1.0f);  // the start value 0.9 is lifted to the minimum at once
  EXPECT_FLOAT_EQ(hi, 1.05f);
  // Real time drives it: a paused game still pulses.
  engine::Time::timeScale = 0;
  float before = label.localScale.x;
  Frames(4);
  EXPECT_NE(label.localScale.x, before);
  engine::Time::timeScale = 1;
}

TEST_F(LoadingScene, ASecondBootKeepsWhatTheFirstStored) {
  PlayerPrefs::SetInt(PrefKeys::PlayerHp, 5);
  PlayerPrefs::SetFloat(PrefKeys::PlayerDamage, 2.5f);
  PlayerPrefs::SetString(PrefKeys::RestartTime, "01/05/2024 08:00:00");
  PlayerPrefs::SetInt(PrefKeys::IsRestartTime, 0);
  PlayerPrefs::SetInt(PrefKeys::HangMaxTime, 20);
  PlayerPrefs::Save();
  Load();
  Frame();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerHp), 5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::PlayerDamage), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), "01/05/2024 08:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsRestartTime), 0);  // same day: no new gift
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangMaxTime), 20);
}

// The day timer lives on the loading scene's TimeManager: it must outlive the tap into the home
// screen, or a game left open over midnight never gives the daily gift back.
TEST_F(LoadingScene, AFreshInstallLeftRunningAcrossMidnightGetsTheDailyGiftBack) {
  // The device clock runs with the frames' real time.
  const DateTime start{2024, 1, 5, 23, 58, 30};
  DateTime::SetClock(
      [start] { return start.AddSeconds(static_cast<int64_t>(engine::Time::realtimeSinceStartup)); });
  Load();
  RunUntilReady();
  ASSERT_TRUE(Tap(Required("Canvas/Loading/Bg")));
  Frames(60);
  ASSERT_EQ(ActiveBuildIndex(), 1);
  GameBaseModel::Instance().SetIsRestartTime(false);  // the gift taken before midnight
  GameBaseModel::Instance().SetRestartTime(DateTime::Now());
  ASSERT_NE(GameObject::Find("TimeManager"), nullptr);

  for (int s = 0; s < 120 && !GameBaseModel::Instance().IsRestartTime(); ++s) Frame(1.0);
  EXPECT_TRUE(GameBaseModel::Instance().IsRestartTime());
  EXPECT_EQ(DateTime::Now().Date(), (DateTime{2024, 1, 6})) << "not before midnight";
  EXPECT_LE(DateTime::Now(), (DateTime{2024, 1, 6, 0, 0, 4}));
  ASSERT_TRUE(GameBaseModel::Instance().RestartTime().has_value());
  EXPECT_EQ(GameBaseModel::Instance().RestartTime()->Date(), (DateTime{2024, 1, 6}));
}

}  // namespace
