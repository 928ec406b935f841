// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "tests/game/foundation/DataTestSupport.h"

using engine::PlayerPrefs;
using namespace game;

class TimeManagerTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    model = &engine::GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
    tm = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
  }
  void StoreReset(const char* text, int isRestart) {
    PlayerPrefs::SetString(PrefKeys::RestartTime, text);
    PlayerPrefs::SetInt(PrefKeys::IsRestartTime, isRestart);
  }
  // Real time passes while the clock moves along with it.
  void Pass(double seconds, double step) {
    for (double t = 0; t < seconds; t += step) {
      now = now.AddSeconds(static_cast<int64_t>(step));
      Frame(step);
    }
  }
  GameBaseModel* model = nullptr;
  TimeManager* tm = nullptr;
};

TEST(TimeManagerEndOfDay, CountsToTheLastSecondOfTheDay) {
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 1, 5, 0, 0, 0}), 86399);
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 1, 5, 20, 0, 0}), 4 * 3600 - 1);
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 2, 28, 23, 59, 59}), 0);
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2023, 12, 31, 12, 0, 0}), 12 * 3600 - 1);
}

TEST_F(TimeManagerTest, LaterDayOpensTheGiftAtOnceWithoutATimer) {
  StoreReset("01/04/2024 23:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 0, 30, 0});
  engine::Debug::Capture cap;
  tm->Init();
  EXPECT_TRUE(cap.Contains("跨天了"));
  EXPECT_TRUE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), now);
  EXPECT_FALSE(tm->armed());
}

TEST_F(TimeManagerTest, ClockSetBackToAnEarlierDayCountsAsANewDay) {
  StoreReset("2024/1/10 09:00:00", 0);
  FixClock(DateTime{2024, 1, 9, 9, 0, 0});
  tm->Init();
  EXPECT_TRUE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), now);
}

TEST_F(TimeManagerTest, SameDayArmsATimerThatFiresJustAfterMidnight) {
  StoreReset("01/05/2024 08:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 20, 0, 0});
  tm->Init();
  ASSERT_TRUE(tm->armed());
  // From the moment of the check, not from the stored reset: 3:59:59 to go, then 2 s.
  EXPECT_EQ(tm->ResetSecondTotal(), 4 * 3600 - 1);
  EXPECT_EQ(tm->timeSpan.count(), (4 * 3600 - 1) * 10'000'000LL);
  EXPECT_FALSE(model->IsRestartTime());

  engine::Time::timeScale = 0;  // a paused battle does not hold the day back
  Pass(4 * 3600 - 10, 10);
  EXPECT_FALSE(model->IsRestartTime()) << "still 23:59:50";
  Pass(20, 1);
  EXPECT_TRUE(model->IsRestartTime());
  EXPECT_FALSE(tm->armed());
  ASSERT_TRUE(model->RestartTime().has_value());
  const DateTime fired = *model->RestartTime();
  EXPECT_EQ(fired.Date(), (DateTime{2024, 1, 6}));
  EXPECT_LE(fired, (DateTime{2024, 1, 6, 0, 0, 3}));

  // It does not re-arm: the next midnight in the same run goes unnoticed.
  model->SetIsRestartTime(false);
  Pass(86400, 600);
  EXPECT_FALSE(model->IsRestartTime());
}

TEST_F(TimeManagerTest, TimerStopsWithItsObject) {
  StoreReset("01/05/2024 08:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 23, 59, 0});
  tm->Init();
  engine::Destroy(tm->gameObject());
  Frame();
  Pass(120, 1);
  EXPECT_FALSE(model->IsRestartTime());
}

TEST_F(TimeManagerTest, UnreadableResetTimeCountsAsANewDay) {
  StoreReset("not a date", 0);
  FixClock(DateTime{2024, 1, 5, 12, 0, 0});
  tm->Init();
  EXPECT_TRUE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), now);
}
