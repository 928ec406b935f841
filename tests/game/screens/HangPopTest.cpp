// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/HangPop.h"
#include "game/screens/OpenDlg.h"
#include "tests/game/screens/RewardWindowTestSupport.h"
#include "tests/game/services/NetworkTimeOff.h"

using engine::PlayerPrefs;
using game::DateTime;
using game::GameBaseModel;
using game::HangPop;
using game::WebTime;

namespace {

// elapsed is in seconds and may be negative; rate is coins per hour and cap a number of hours.
struct CountCase {
  int64_t elapsed;
  int rate, cap;
  const char* time;
  int coins;
};

TEST(HangPopCount, HoursMinutesAndTheCap) {
  // Whole hours pay the rate and the remaining minutes a truncated share of it, with seconds
  // dropped: 17:59:59 at 250 gives 17 * 250 = 4250 plus 59 * 250 / 60 = 245. Beyond the cap both
  // the time and the coins stop: 40 days at cap 12 pay 12 * 100.
  const CountCase cases[] = {
      {3 * 3600 + 59 * 60 + 20, 100, 12, "03:59:20", 398},  // 300 + 59*100/60 (98, truncated)
      {12 * 3600, 100, 12, "12:00:00", 1200},
      {12 * 3600 + 1, 100, 12, "12:00:00", 1200},
      {40 * 86400, 100, 12, "12:00:00", 1200},
      {45, 100, 12, "00:00:45", 0},
      {0, 100, 12, "00:00:00", 0},
      {-3600, 100, 12, "00:00:00", 0},  // a stamp ahead of the network clock pays nothing
      {-1, 250, 18, "00:00:00", 0},
      {17 * 3600 + 59 * 60 + 59, 250, 18, "17:59:59", 4250 + 245},
      {18 * 3600, 250, 18, "18:00:00", 4500},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.elapsed);
    HangPop::Payout p = HangPop::Count(c.elapsed, c.rate, c.cap);
    EXPECT_EQ(p.time, c.time);
    EXPECT_EQ(p.coins, c.coins);
  }
}

// The idle window on the home screen against the local time server, whose Date is fixed.
class HangPopTest : public progresstest::HomePopTest {
 protected:
  static constexpr int64_t kNet = 1704456000;  // 2024-01-05 12:00:00 UTC

  void SetUp() override {
    HomePopTest::SetUp();
    server.SetDateText(testnet::LocalTimeServer::HttpDate(kNet));
    // The model's stamp is a local time, so the server's instant is converted before the two are
    // compared.
    netLocal = WebTime::LocalFromUnix(kNet);
  }
  // The idle reward open, the idle clock stamped `ago` seconds before the network time.
  HangPop& Open(int64_t ago, int coins = 1000) {
    // Flag and coins are stored before the home screen opens; the stamp is set after that and
    // before the window shows, so the first count uses it. A negative ago puts the stamp ahead of
    // the network time.
    PlayerPrefs::SetInt(game::PrefKeys::IsHangOpen, 1);
    PlayerPrefs::SetInt(game::PrefKeys::PlayerCoin, coins);
    OpenHome();
    GameBaseModel::Instance().SetHungTime(netLocal.AddSeconds(-ago));
    game::UIManager::Instance().HangPopShow();
    Frame();
    HangPop* pop = Find<HangPop>();
    if (!pop) throw std::runtime_error("no HangPop");
    return *pop;
  }
  bool Answered(HangPop& pop) {
    return RunUntil([&] { return pop.answered(); });
  }
  int Coins() { return GameBaseModel::Instance().Cion(); }

  DateTime netLocal;
};

TEST_F(HangPopTest, ShowsRateCapTimeAndCoinsThenCollectsAndRestartsAtTheNetworkTime) {
  server.SetDelayMs(300);  // the first answer cannot land in the window's first frame
  HangPop& pop = Open(3 * 3600 + 59 * 60 + 20);
  EXPECT_EQ(pop.coinText->text, "100/H");
  EXPECT_EQ(pop.timeText->text, "最长挂机12H");
  EXPECT_TRUE(Active(pop.fetching));
  ASSERT_TRUE(Answered(pop));
  EXPECT_FALSE(Active(pop.fetching));
  EXPECT_FALSE(Active(pop.noNet));
  EXPECT_EQ(pop.hungTimeText->text, "当前挂机时间：03:59:20");
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：398");
  ASSERT_TRUE(pop.reward->interactable);

  ASSERT_TRUE(Tap(pop.reward->gameObject()));
  EXPECT_EQ(Coins(), 1398);
  // Equality is exact because the server repeats one fixed date, however long the test runs.
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal);
  EXPECT_EQ(pop.currentCoin(), 0);
  EXPECT_EQ(pop.hungTimeText->text, "当前挂机时间：00:00:00");
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：0");
  EXPECT_EQ(AllToasts().back(), "领取成功");
  // A second tap pays nothing more.
  ASSERT_TRUE(Tap(pop.reward->gameObject()));
  EXPECT_EQ(Coins(), 1398);
}

// A server that never answers: the window keeps asking every second, yet only one request is ever
// out at a time (it ends at its time-out), so nothing piles up.
TEST_F(HangPopTest, AServerThatHangsNeverHasTwoRequestsOut) {
  game::TrustedClock::totalTimeoutMs = 60000;
  server.SetMode(testnet::LocalTimeServer::Mode::Silent);
  HangPop& pop = Open(60);
  for (int i = 0; i < 10 * 60; ++i) Frame();  // ten seconds of asking
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(server.requests(), 1);
  EXPECT_FALSE(pop.answered());
  EXPECT_FALSE(pop.reward->interactable);
}

TEST_F(HangPopTest, AsksEverySecondWhileOpenAndStopsWhenClosed) {
  HangPop& pop = Open(60);
  ASSERT_TRUE(Answered(pop));
  int before = server.requests();
  // Three seconds of game time, each frame with real time for the answer: three more fetches.
  for (int i = 0; i < 3 * 60 + 5; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.requests() < before + 3 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(server.requests(), before + 3);
  ASSERT_TRUE(Tap(pop.close->gameObject()));
  Frame();
  EXPECT_EQ(Find<HangPop>(), nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a request already on its way lands
  int after = server.requests();
  Frames(3 * 60);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(server.requests(), after);
}

TEST_F(HangPopTest, WithoutANetworkAnswerNothingCanBeCollected) {
  UseTimeServer(testnet::DeadUrl());
  HangPop& pop = Open(5 * 3600);
  EXPECT_FALSE(pop.reward->interactable) << "off from the start";
  ASSERT_TRUE(RunUntil([&] { return Active(pop.noNet); }));
  EXPECT_FALSE(pop.reward->interactable);
  EXPECT_FALSE(pop.adsReward->interactable);
  // The stamp is kept for comparison because a collect without an answer must not move it; moving
  // it would lose five hours of waiting.
  DateTime stamped = *GameBaseModel::Instance().HungTime();
  pop.Reward();  // even when called anyway
  pop.GetReward();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), stamped) << "the hours waited are kept";
}

TEST_F(HangPopTest, WithNetworkTimeOffNothingIsAskedNothingPaysAndTheNoticeSaysWhy) {
  std::optional<servicestest::NetworkTimeOff> off(std::in_place);
  HangPop& pop = Open(5 * 3600);
  Frames(3 * 60);  // three seconds: the window would have asked three times
  EXPECT_EQ(server.requests(), 0);
  EXPECT_TRUE(Active(pop.noNet));
  EXPECT_FALSE(Active(pop.fetching));
  EXPECT_EQ(Words(*pop.noNet), "网络时间已关闭，挂机无收益");
  EXPECT_FALSE(pop.reward->interactable);
  EXPECT_FALSE(pop.adsReward->interactable);
  pop.Reward();
  pop.GetReward();
  EXPECT_EQ(Coins(), 1000);

  off.reset();  // the player turns it back on: the next fetch asks and the notice goes
  ASSERT_TRUE(Answered(pop));
  EXPECT_FALSE(Active(pop.noNet));
  EXPECT_GT(server.requests(), 0);
  EXPECT_TRUE(pop.reward->interactable);
  server.SetMode(testnet::LocalTimeServer::Mode::Error500);  // and a failure says no connection again
  ASSERT_TRUE(RunUntil([&] { return Active(pop.noNet); }));
  EXPECT_EQ(Words(*pop.noNet), "网络连接失败，请稍后再试");
}

TEST_F(HangPopTest, TheNoticeGoesWhenTheNetworkComesBack) {
  server.SetMode(testnet::LocalTimeServer::Mode::Error500);
  HangPop& pop = Open(2 * 3600);
  ASSERT_TRUE(RunUntil([&] { return Active(pop.noNet); }));
  server.SetMode(testnet::LocalTimeServer::Mode::Answer);
  // The window is not reopened: its repeated fetch picks up the working server by itself.
  ASSERT_TRUE(Answered(pop));
  EXPECT_FALSE(Active(pop.noNet));
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：200");
  EXPECT_TRUE(pop.reward->interactable);
}

TEST_F(HangPopTest, AStampAheadOfTheNetworkPaysNothingAndCollectingSetsItRight) {
  HangPop& pop = Open(-2 * 3600);  // stamped by a device clock two hours fast
  ASSERT_TRUE(Answered(pop));
  EXPECT_EQ(pop.hungTimeText->text, "当前挂机时间：00:00:00");
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：0");
  ASSERT_TRUE(Tap(pop.reward->gameObject()));
  EXPECT_EQ(Coins(), 1000);
  // No coins are paid, yet the stamp moves back by two hours. Left ahead, it would keep the
  // elapsed time at zero until the network clock passed it.
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal);
}

struct DeviceCase {
  const char* name;
  DateTime device;
};

class HangPopDeviceClock : public HangPopTest, public ::testing::WithParamInterface<DeviceCase> {};

// Whatever the device clock says, only network time is paid and stamped.
TEST_P(HangPopDeviceClock, OnlyTheNetworkClockCounts) {
  FixClock(GetParam().device);
  HangPop& pop = Open(3 * 3600 + 59 * 60 + 20);
  ASSERT_TRUE(Answered(pop));
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：398");
  ASSERT_TRUE(Tap(pop.reward->gameObject()));
  EXPECT_EQ(Coins(), 1398);
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal);
  // The next answers count from the network time, not from the device's.
  int before = server.requests();
  // Two more requests are awaited because one may already have been under way at the tap.
  ASSERT_TRUE(RunUntil([&] { return server.requests() > before + 1; }));
  ASSERT_TRUE(RunUntil([&] { return pop.today() == netLocal; }));
  Frame();
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：0");
  EXPECT_EQ(pop.currentCoin(), 0);
}

// The doubled collect: twice the coins, and the idle clock stamped with the network time the amount
// was counted to, even on a device whose clock is far off.
TEST_P(HangPopDeviceClock, TheDoubledCollectPaysTwiceAndStampsTheNetworkTime) {
  FixClock(GetParam().device);
  HangPop& pop = Open(3 * 3600 + 59 * 60 + 20);
  ASSERT_TRUE(Answered(pop));
  ASSERT_TRUE(pop.adsReward->interactable);
  ASSERT_TRUE(Tap(pop.adsReward->gameObject()));
  EXPECT_EQ(sdk->Count("ShowAd("), 1);
  EXPECT_NE(sdk->Calls().back().find(engine::Settings::Get(engine::ServiceKeys::kAdsScenarioHangDouble)),
            std::string::npos);
  EXPECT_EQ(Coins(), 1000) << "nothing before the advert has paid";
  WatchAdvert();
  // Twice the 398 coins counted for 3:59:20, on top of the 1000 held at the start.
  EXPECT_EQ(Coins(), 1000 + 796);
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal);
  EXPECT_EQ(pop.hungCoinText->text, "当前获得金币：0");
}

INSTANTIATE_TEST_SUITE_P(Clocks, HangPopDeviceClock,
                         ::testing::Values(DeviceCase{"FarAhead", DateTime{2031, 3, 1, 9, 0, 0}},
                                           DeviceCase{"FarBehind", DateTime{2001, 1, 1, 9, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HangPopTest, AnAdvertNotWatchedToItsEndPaysNothing) {
  HangPop& pop = Open(2 * 3600);
  ASSERT_TRUE(Answered(pop));
  ASSERT_TRUE(Tap(pop.adsReward->gameObject()));
  sdk->FireClosedEarly();
  Frames(2);
  EXPECT_EQ(Coins(), 1000);
  // The stamp is unchanged too, so the two hours can still be collected later.
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal.AddSeconds(-2 * 3600));
}

TEST_F(HangPopTest, ADoubledCollectThatPaysAfterTheWindowClosedStillPays) {
  HangPop& pop = Open(2 * 3600);
  ASSERT_TRUE(Answered(pop));
  ASSERT_TRUE(Tap(pop.adsReward->gameObject()));
  // Closing happens before the advert has paid, so the payment cannot depend on the window object.
  // pop must not be used after the frame that removes it.
  ASSERT_TRUE(Tap(pop.close->gameObject()));
  Frame();
  WatchAdvert();
  EXPECT_EQ(Coins(), 1400);
  EXPECT_EQ(GameBaseModel::Instance().HungTime(), netLocal);
}

TEST_F(HangPopTest, ClosingRefreshesTheHomeRedPoint) {
  HangPop& pop = Open(9 * 3600);
  game::OpenDlg* dlg = engine::FindObjectOfType<game::OpenDlg>();
  ASSERT_NE(dlg, nullptr);
  engine::Transform* point = dlg->transform().Find("HangPoint");
  ASSERT_NE(point, nullptr);
  // The dot follows the device clock; moving it past eight hours from the stamp shows it.
  FixClock(netLocal.AddSeconds(0));
  // Switched off by hand, so finding it on afterwards shows that closing refreshed it; nine hours
  // since the stamp are past the eight needed.
  point->gameObject().SetActive(false);
  ASSERT_TRUE(Tap(pop.close->gameObject()));
  Frame();
  EXPECT_TRUE(point->gameObject().activeSelf());
}

}  // namespace
