// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "game/progress/TrustedClock.h"
#include "tests/game/foundation/DataTestSupport.h"
#include "tests/game/services/TimeServerTestSupport.h"

using engine::PlayerPrefs;
using namespace game;

// Checks the daily gift reset against a pinned clock. Each test plants a stored reset time, fixes
// the device time and calls Init, which compares the two days, opens the gift through the model if
// a new day has come, and arms a timer for midnight. Results are read back from the model, the
// preferences and the timer. Init comes after the stored time and the clock are in place, because
// it decides from both. A network answer can come before Init and settle the day, or after it and
// undo a day that only the device saw.
class TimeManagerTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    model = &engine::GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
    tm = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
  }
  // The text is stored as given, so a test can plant either date format or something that is no
  // date at all. Passing 0 for isRestart means the gift is not open yet, so a later true must come
  // from the code under test.
  void StoreReset(const char* text, int isRestart) {
    PlayerPrefs::SetString(PrefKeys::RestartTime, text);
    PlayerPrefs::SetInt(PrefKeys::IsRestartTime, isRestart);
  }
  // Real time passes while the clock moves along with it.
  void Pass(double seconds, double step) {
    for (double t = 0; t < seconds; t += step) {
      // The clock moves before the frame runs, so that frame already sees the new time. The step
      // is cut to whole seconds here but not in Frame, so steps must be whole numbers or the two
      // drift apart.
      now = now.AddSeconds(static_cast<int64_t>(step));
      Frame(step);
    }
  }
  GameBaseModel* model = nullptr;
  TimeManager* tm = nullptr;
};

TEST(TimeManagerEndOfDay, CountsToTheLastSecondOfTheDay) {
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 1, 5, 0, 0, 0}), 86399);
  // The target is 23:59:59, not midnight: from 20:00:00 that leaves 14400 - 1 = 14399 seconds, and
  // the last second of a day gives 0.
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 1, 5, 20, 0, 0}), 4 * 3600 - 1);
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2024, 2, 28, 23, 59, 59}), 0);
  EXPECT_EQ(TimeManager::SecondsToEndOfDay(DateTime{2023, 12, 31, 12, 0, 0}), 12 * 3600 - 1);
}

TEST_F(TimeManagerTest, LaterDayOpensTheGiftAndArmsForTheNextMidnight) {
  StoreReset("01/04/2024 23:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 0, 30, 0});
  engine::Debug::Capture cap;
  tm->Init();
  EXPECT_TRUE(cap.Contains("跨天了"));
  EXPECT_TRUE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), now);
  EXPECT_TRUE(tm->armed());
  EXPECT_EQ(tm->ResetSecondTotal(), 23 * 3600 + 29 * 60 + 59);
}

// Setting the device date back or forth between starts, with the time server answering honestly:
// no start reopens a gift taken today.
TEST_F(TimeManagerTest, DeviceDateChangesReopenNothingWhileTheNetworkSaysToday) {
  const int64_t net = 1704456000;  // 2024-01-05 12:00:00 UTC
  const DateTime today = TrustedClock::LocalOf(net);
  // The shifts put the device on either side of the network's day: -30 lands in December 2023 and
  // 365 in January 2025.
  for (int shift : {-1, 1, -30, 2, 365}) {
    SCOPED_TRACE(shift);
    TrustedClock::Reset();
    StoreReset(today.ToString().c_str(), 0);  // taken today
    FixClock(today.AddDays(shift));
    // The answer arrives before Init, so the network's day is used from the start and there is no
    // new day to undo.
    ASSERT_TRUE(TrustedClock::Answer(net));
    tm->Init();
    EXPECT_FALSE(model->IsRestartTime());
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), today.ToString()) << "never moved back";
  }
}

// Before the first answer the device's day is all there is; the answer undoes a new day it alone saw.
TEST_F(TimeManagerTest, ANewDayOnTheDeviceAloneIsUndoneByTheFirstAnswer) {
  const int64_t net = 1704456000;
  const DateTime today = TrustedClock::LocalOf(net);
  StoreReset("01/05/2024 00:10:00", 0);
  FixClock(today.AddDays(1));
  tm->Init();
  EXPECT_TRUE(model->IsRestartTime()) << "the device's day, until the network answers";
  // Capturing starts after Init, so the message found below can only come from the handling of the
  // answer.
  engine::Debug::Capture log;
  ASSERT_TRUE(TrustedClock::Answer(net));
  EXPECT_FALSE(model->IsRestartTime());
  // The undo restores the reset time held before the device's new day, not the time of the answer,
  // so the stored text is back to ten past midnight.
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RestartTime), "01/05/2024 00:10:00");
  EXPECT_TRUE(log.Contains("undone"));
}

// The boot asks the time server itself, and its answer is heard with no window open.
TEST_F(TimeManagerTest, TheBootAsksForTheNetworkTimeAndHearsIt) {
  testnet::LocalTimeServer server;
  ASSERT_TRUE(server.listening());
  const int64_t net = 1704456000;
  server.SetDateText(testnet::LocalTimeServer::HttpDate(net));
  WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": \"" + server.Url() + "\"}");
  engine::Settings::Reload();
  TrustedClock::Reset();  // asking allowed
  StoreReset("01/05/2024 00:10:00", 0);
  FixClock(TrustedClock::LocalOf(net).AddDays(1));  // the device a day ahead
  tm->Init();
  EXPECT_TRUE(model->IsRestartTime());
  // The answer comes over a real socket, so the wait is bounded by real time; the pinned game
  // clock would never reach a deadline.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (model->IsRestartTime() && std::chrono::steady_clock::now() < end) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(model->IsRestartTime()) << "undone by the answer";
  EXPECT_EQ(server.requests(), 1);
  engine::Settings::Reload();
}

TEST_F(TimeManagerTest, ANewDayOnTheDeviceStandsWhenTheNetworkAgreesOrTheGiftWasTaken) {
  const int64_t net = 1704456000;
  const DateTime today = TrustedClock::LocalOf(net);
  StoreReset("01/04/2024 08:00:00", 0);
  FixClock(today);
  tm->Init();
  ASSERT_TRUE(model->IsRestartTime());
  ASSERT_TRUE(TrustedClock::Answer(net));
  EXPECT_TRUE(model->IsRestartTime()) << "a new day on both clocks";

  TrustedClock::Reset();
  StoreReset(today.ToString().c_str(), 0);
  FixClock(today.AddDays(3));
  tm->Init();
  ASSERT_TRUE(model->IsRestartTime());
  model->SetIsRestartTime(false);  // taken before the answer came: paid, and it stays so
  // With no answer yet, the gift is marked as taken on the device's day, three days ahead. The
  // later answer must neither reopen it nor pull that date back.
  model->SetRestartTime(TimeManager::GiftTakenTime());
  ASSERT_TRUE(TrustedClock::Answer(net));
  EXPECT_FALSE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), today.AddDays(3)) << "never moved back";
}

TEST_F(TimeManagerTest, ClockSetBackToAnEarlierDayIsNoNewDay) {
  StoreReset("2024/1/10 09:00:00", 0);
  FixClock(DateTime{2024, 1, 9, 9, 0, 0});
  tm->Init();
  EXPECT_FALSE(model->IsRestartTime());
  EXPECT_EQ(model->RestartTime(), (DateTime{2024, 1, 10, 9, 0, 0}));
  // The taken time is the later of the stored reset and the current time: the 10th wins over the
  // 9th. Using the 9th would let the 10th count as a new day again.
  EXPECT_EQ(TimeManager::GiftTakenTime(), (DateTime{2024, 1, 10, 9, 0, 0}))
      << "taking it never moves it back";
}

TEST_F(TimeManagerTest, SameDayArmsATimerThatFiresJustAfterEveryMidnight) {
  StoreReset("01/05/2024 08:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 20, 0, 0});
  tm->Init();
  ASSERT_TRUE(tm->armed());
  // From the moment of the check, not from the stored reset: 3:59:59 to go, then to 2 s past.
  EXPECT_EQ(tm->ResetSecondTotal(), 4 * 3600 - 1);
  // The span counts ticks of 100 nanoseconds, ten million to the second. 14399 seconds make
  // 143,990,000,000 ticks, too many for 32 bits, hence the LL.
  EXPECT_EQ(tm->timeSpan.count(), (4 * 3600 - 1) * 10'000'000LL);
  EXPECT_FALSE(model->IsRestartTime());

  engine::Time::timeScale = 0;  // a paused battle does not hold the day back
  Pass(4 * 3600 - 10, 10);
  EXPECT_FALSE(model->IsRestartTime()) << "still 23:59:50";
  // One-second steps carry the clock from 23:59:50 to 00:00:10, fine enough to check below that
  // the timer fired within four seconds of midnight.
  Pass(20, 1);
  EXPECT_TRUE(model->IsRestartTime());
  ASSERT_TRUE(model->RestartTime().has_value());
  // This is the time stored when the timer fired, not the present time, which is already 00:00:10.
  const DateTime fired = *model->RestartTime();
  EXPECT_EQ(fired.Date(), (DateTime{2024, 1, 6}));
  EXPECT_LE(fired, (DateTime{2024, 1, 6, 0, 0, 4}));
  EXPECT_TRUE(tm->armed()) << "armed again for the next midnight";

  // The gift taken the next morning comes back after the following midnight, and so on.
  for (int day = 6; day <= 8; ++day) {
    SCOPED_TRACE(day);
    // Each round starts at 00:00:10, takes the gift at 08:00:10, checks at 23:00:10 that it is
    // still closed, and ends at 00:00:10 the next day. Every round therefore depends on the timer
    // having armed itself again.
    Pass(8 * 3600, 600);
    model->SetIsRestartTime(false);
    model->SetRestartTime(TimeManager::GiftTakenTime());
    Pass(15 * 3600, 600);
    EXPECT_FALSE(model->IsRestartTime()) << "not before midnight";
    Pass(3600, 1);
    EXPECT_TRUE(model->IsRestartTime());
    EXPECT_EQ(model->RestartTime()->Date(), (DateTime{2024, 1, day + 1}));
  }
}

TEST_F(TimeManagerTest, TimerStopsWithItsObject) {
  StoreReset("01/05/2024 08:00:00", 0);
  FixClock(DateTime{2024, 1, 5, 23, 59, 0});
  tm->Init();
  engine::Destroy(tm->gameObject());
  Frame();
  // This runs from 23:59:00 to 00:01:00, well past midnight, so a timer that outlived its object
  // would have opened the gift.
  Pass(120, 1);
  EXPECT_FALSE(model->IsRestartTime());
}

TEST_F(TimeManagerTest, UnreadableResetTimeCountsAsANewDay) {
  StoreReset("not a date", 0);
  FixClock(DateTime{2024, 1, 5, 12, 0, 0});
  tm->Init();
  EXPECT_TRUE(model->IsRestartTime());
  // The unreadable text is replaced by the current time, which gives later checks a real date to
  // compare with.
  EXPECT_EQ(model->RestartTime(), now);
}
