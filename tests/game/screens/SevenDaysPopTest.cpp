// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SevenDaysDataContainer.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataContainer.h"
#include "game/screens/SevenDaysPop.h"
#include "tests/game/screens/RewardWindowTestSupport.h"
#include "tests/game/services/NetworkTimeOff.h"

using engine::PlayerPrefs;
using game::DateTime;
using game::GameBaseModel;
using game::SevenDaysPop;
using game::WebTime;

namespace {

// The sign-in against the local time server. The network's day is set by the Date it sends; the
// device clock (which stamps the first opening) by the fixture's clock.
class SevenDays : public progresstest::HomePopTest {
 protected:
  // Noon keeps the local date at 5 January for offsets of less than twelve hours either way, so
  // local dates and the network's day agree there.
  static constexpr int64_t kNoonUtc = 1704456000;  // 2024-01-05 12:00:00 UTC

  // The network clock on the day `days` after the first day, at noon UTC.
  void NetworkDay(int days) {
    server.SetDateText(testnet::LocalTimeServer::HttpDate(kNoonUtc + days * 86400));
  }
  // The first opening on the network's day 0 (the device clock agreeing).
  void FirstOpenedOnDayZero() {
    // Marks the week as begun, so the window counts from this start and does not stamp a new one.
    PlayerPrefs::SetInt(game::PrefKeys::IsOpenSevenDays, 1);
    PlayerPrefs::SetString(game::PrefKeys::StartSevenTime,
                           WebTime::LocalFromUnix(kNoonUtc).Date().ToInvariantString());
  }
  void Taken(std::initializer_list<int> days) {
    for (int d : days)
      game::SevenDaysDataContainer::Instance().DataSavesDic.Set(std::to_string(d),
                                                                game::SevenDaysDataSave{d, true});
  }
  SevenDaysPop& Open(bool waitForTime = true) {
    OpenHome();
    game::UIManager::Instance().LoadPopOnCanvas0("SevenDayPop");
    Frame();
    SevenDaysPop* pop = Find<SevenDaysPop>();
    if (!pop) throw std::runtime_error("no SevenDaysPop");
    // The answer arrives from HTTP threads, so frames run in real time until it is there; a test
    // that watches the waiting state passes false.
    if (waitForTime && !RunUntil([&] { return pop->answered(); }))
      throw std::runtime_error("no network time");
    return *pop;
  }

  // One letter a day: T taken, C today (free), A missed (advert), L locked; lower case when a
  // "tomorrow" mark sits on it as well.
  static std::string States(SevenDaysPop& pop) {
    // The marks alone are not enough: choose is also shown on tomorrow's day while that is locked,
    // so the button's state tells C from L. A mix that fits no case stays '?' and fails the
    // comparison.
    std::string s;
    for (auto& d : pop.rewardList) {
      char c = '?';
      if (Active(d.get) && !d.button->interactable)
        c = 'T';
      else if (Active(d.choose) && d.button->interactable)
        c = 'C';
      else if (Active(d.groupAds) && d.button->interactable)
        c = 'A';
      else if (!d.button->interactable)
        c = 'L';
      if (Active(d.tomorrowGet)) c = static_cast<char>(std::tolower(c));
      s += c;
    }
    return s;
  }
  int RepairTools() {
    // -1 stands for no record, which keeps it apart from a record holding 0 tools.
    const game::ItemDataSave* r = game::ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
    return r ? r->Num : -1;
  }
};

// Nothing is stored beforehand, so the window itself must set the flag and the start date, without
// its time of day. With both clocks on the same day the count is 0 and only the first gift is
// open.
TEST_F(SevenDays, TheFirstOpeningStartsTheWeekAndOffersDayOne) {
  FixClock(WebTime::LocalFromUnix(kNoonUtc));
  NetworkDay(0);
  SevenDaysPop& pop = Open();
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsOpenSevenDays), 1);
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::StartSevenTime),
            WebTime::LocalFromUnix(kNoonUtc).Date().ToInvariantString());
  EXPECT_EQ(pop.numDay(), 0);
  EXPECT_EQ(States(pop), "CLLLLLL");

  ASSERT_TRUE(Tap(pop.rewardList[0].button->gameObject()));
  EXPECT_EQ(RepairTools(), 3);
  EXPECT_TRUE(game::SevenDaysDataContainer::Instance().DataSavesDic.ContainsKey("0"));
  EXPECT_NE(ReadFile(dir / "data/JsonData/SevenDaysData.json").find("\"0\""), std::string::npos);
  EXPECT_NE(ReadFile(dir / "data/JsonData/ItemData.json").find("\"Num\":3"), std::string::npos);
  EXPECT_EQ(AllToasts().back(), "领取成功！");
  // Day two is marked for tomorrow, still locked.
  EXPECT_EQ(States(pop), "TlLLLLL");
  EXPECT_TRUE(Active(pop.rewardList[1].choose));
  // A second tap on the taken day gives nothing more.
  ASSERT_TRUE(Tap(pop.rewardList[0].button->gameObject()));
  EXPECT_EQ(RepairTools(), 3);
}

struct DayCase {
  const char* name;
  int networkDay;
  std::vector<int> taken;
  const char* states;
};

class SevenDayStates : public SevenDays, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SevenDayStates, DaysAreTakenTodayMissedOrLocked) {
  FirstOpenedOnDayZero();
  FixClock(DateTime{2024, 1, 5, 9, 0, 0});
  NetworkDay(GetParam().networkDay);
  for (int d : GetParam().taken) Taken({d});
  SevenDaysPop& pop = Open();
  EXPECT_EQ(pop.numDay(), std::max(GetParam().networkDay, 0));
  EXPECT_EQ(States(pop), GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(Cases, SevenDayStates,
                         ::testing::Values(DayCase{"ThirdDayAfterTheFirstOnly", 2, {0}, "TACLLLL"},
                                           DayCase{"TodayTaken", 2, {0, 1, 2}, "TTTlLLL"},
                                           DayCase{"SeventhDayTaken", 6, {6}, "AAAAAAT"},
                                           DayCase{"TenthDay", 9, {0, 3}, "TAATAAA"},
                                           // A start after the network's date counts as today.
                                           DayCase{"NetworkBeforeTheStart", -1, {}, "CLLLLLL"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A device clock six days behind at the first opening would make today's gift free and six "past"
// days available by advert on day one: the start is the network's date.
TEST_F(SevenDays, TheFirstOpeningStartsOnTheNetworkDateWhateverTheDeviceSays) {
  FixClock(WebTime::LocalFromUnix(kNoonUtc - 6 * 86400));
  NetworkDay(0);
  SevenDaysPop& pop = Open(false);
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsOpenSevenDays), 0)
      << "nothing stored before the network date";
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::StartSevenTime), "");
  ASSERT_TRUE(RunUntil([&] { return pop.answered(); }));
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsOpenSevenDays), 1);
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::StartSevenTime),
            WebTime::LocalFromUnix(kNoonUtc).Date().ToInvariantString());
  EXPECT_EQ(pop.numDay(), 0);
  EXPECT_EQ(States(pop), "CLLLLLL");
}

TEST_F(SevenDays, AStartAfterTheNetworkDateCountsFromToday) {
  PlayerPrefs::SetInt(game::PrefKeys::IsOpenSevenDays, 1);
  PlayerPrefs::SetString(game::PrefKeys::StartSevenTime, "01/05/2031 00:00:00");  // stamped far ahead
  NetworkDay(0);
  engine::Debug::Capture log;
  SevenDaysPop& pop = Open();
  EXPECT_EQ(pop.numDay(), 0);
  EXPECT_EQ(States(pop), "CLLLLLL");
  EXPECT_TRUE(log.Contains("after the network date"));
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::StartSevenTime),
            WebTime::LocalFromUnix(kNoonUtc).Date().ToInvariantString());
}

// Counting on the device's 20 January would give day 15 and seven missed days; the network's day 1
// leaves one missed and one open.
TEST_F(SevenDays, DaysAreCountedOnTheNetworkClockNotTheDevice) {
  FirstOpenedOnDayZero();
  FixClock(DateTime{2024, 1, 20, 9, 0, 0});  // the device says two weeks later
  NetworkDay(1);
  SevenDaysPop& pop = Open();
  EXPECT_EQ(pop.numDay(), 1);
  EXPECT_EQ(States(pop), "ACLLLLL");
}

TEST_F(SevenDays, TheGiftsOfTheDays) {
  FirstOpenedOnDayZero();
  NetworkDay(6);
  game::ItemDataContainer::Instance().dataSavesDic.Set("Resurrection",
                                                       game::ItemDataSave{std::string("Resurrection"), 2});
  SevenDaysPop& pop = Open();
  GameBaseModel::Instance().SetCion(0);
  // GetReward is called directly, which grants a missed day without its advert. Coins go 0 + 3000
  // + 5000 = 8000 and tools 2 + 5 = 7; day 0 is left out and so still reads A at the end.
  pop.GetReward(2);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 3000);
  pop.GetReward(4);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 8000);
  pop.GetReward(5);
  EXPECT_EQ(RepairTools(), 7);
  pop.GetReward(1);
  pop.GetReward(6);  // today
  for (const char* id : {"16", "17"}) {
    const game::SkinDataSave* skin = game::SkinDataContainer::Instance().DataSavesDic.Find(id);
    ASSERT_NE(skin, nullptr) << id;
    EXPECT_FALSE(skin->IsUse);
    EXPECT_EQ(skin->Type, 1);
  }
  pop.GetReward(3);  // the chip chest, on the home canvas
  EXPECT_NE(engine::GameObject::Find("Canvas/Pop/ChestOpenPop(Clone)"), nullptr);
  pop.GetReward(2);  // once only
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 8000);
  EXPECT_EQ(States(pop), "ATTTTTT");
}

// The fourth day's chest grants its chips a frame after the day is marked: the mark lands with the
// chips, so a game ended between the two frames finds the day still open and nothing granted.
TEST_F(SevenDays, TheChestDaysMarkLandsWithItsChips) {
  FirstOpenedOnDayZero();
  NetworkDay(3);
  SevenDaysPop& pop = Open();
  const auto signIn = game::SevenDaysDataSaveManager::Instance().LocalName();
  const auto chips = game::EquipChipDataSaveManager::Instance().LocalName();
  auto onDisk = [](const std::filesystem::path& p) {
    engine::Files::SaveBatch::Flush();
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string chipsBefore = onDisk(chips);
  {
    engine::Files::SaveBatch frame;
    pop.GetReward(3);
  }
  EXPECT_EQ(onDisk(signIn).find("\"3\""), std::string::npos);
  EXPECT_EQ(onDisk(chips), chipsBefore);
  {
    engine::Files::SaveBatch frame;
    Frame();  // the chest starts and grants
  }
  EXPECT_NE(onDisk(signIn).find("\"3\":{\"Id\":3,\"IsGet\":true}"), std::string::npos);
  EXPECT_NE(onDisk(chips), chipsBefore);
}

// A sign-in file that could not be read at boot is never written that run: its days are refused
// before anything is granted, with a message.
TEST_F(SevenDays, NoDayIsGrantedWhileTheSignInFileCannotBeKept) {
  const std::filesystem::path file = engine::DataFolder::Path() / "JsonData" / "SevenDaysData.json";
  std::filesystem::create_directories(file / "in the way");  // a folder where the file should be
  FirstOpenedOnDayZero();
  NetworkDay(2);
  SevenDaysPop& pop = Open();
  GameBaseModel::Instance().SetCion(0);
  pop.RewardCheck(2);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 0);
  EXPECT_FALSE(game::SevenDaysDataContainer::Instance().DataSavesDic.ContainsKey("2"));
  EXPECT_TRUE(std::filesystem::is_directory(file / "in the way"));
}

// The -1 of a missing record must not enter the sum: the new record holds 5, not 4.
TEST_F(SevenDays, FiveRepairToolsWithoutARecordMakeOne) {
  FirstOpenedOnDayZero();
  NetworkDay(5);
  SevenDaysPop& pop = Open();
  ASSERT_EQ(RepairTools(), -1);
  ASSERT_TRUE(Tap(pop.rewardList[5].button->gameObject()));
  EXPECT_EQ(RepairTools(), 5);
}

TEST_F(SevenDays, WithoutTheNetworkTimeNoDayOpens) {
  FirstOpenedOnDayZero();
  // A failing answer that takes a while, so the window is seen waiting before the notice.
  server.SetMode(testnet::LocalTimeServer::Mode::Error500);
  server.SetDelayMs(300);
  SevenDaysPop& pop = Open(false);
  EXPECT_TRUE(Active(pop.fetching));
  EXPECT_EQ(States(pop), "LLLLLLL") << "nothing before the time has come";
  ASSERT_TRUE(RunUntil([&] { return Active(pop.noNetObj); }));
  EXPECT_FALSE(Active(pop.fetching));
  EXPECT_EQ(States(pop), "LLLLLLL");
  // The button is locked, so the claim is made directly; without a network day it grants nothing.
  pop.RewardCheck(0);
  EXPECT_EQ(RepairTools(), -1);
}

TEST_F(SevenDays, WithNetworkTimeOffNothingIsAskedNoDayOpensAndTheNoticeSaysWhy) {
  FirstOpenedOnDayZero();
  servicestest::NetworkTimeOff off;
  SevenDaysPop& pop = Open(false);
  Frames(3 * 60);
  EXPECT_EQ(server.requests(), 0);
  EXPECT_TRUE(Active(pop.noNetObj));
  EXPECT_FALSE(Active(pop.fetching));
  EXPECT_FALSE(pop.answered());
  EXPECT_EQ(States(pop), "LLLLLLL");
  EXPECT_EQ(Words(*pop.noNetObj), "网络时间已关闭，无法签到");
  pop.RewardCheck(0);
  EXPECT_EQ(RepairTools(), -1);
}

TEST_F(SevenDays, AMissedDayIsTakenByWatchingAnAdvert) {
  FirstOpenedOnDayZero();
  NetworkDay(2);
  Taken({0});
  SevenDaysPop& pop = Open();
  ASSERT_EQ(States(pop), "TACLLLL");
  ASSERT_TRUE(Tap(pop.rewardList[1].button->gameObject()));
  EXPECT_NE(sdk->Calls().back().find(engine::Settings::Get(engine::ServiceKeys::kAdsScenarioSevenDays)),
            std::string::npos);
  EXPECT_EQ(game::SkinDataContainer::Instance().DataSavesDic.Find("16"), nullptr)
      << "not before the advert paid";
  WatchAdvert();
  ASSERT_NE(game::SkinDataContainer::Instance().DataSavesDic.Find("16"), nullptr);
  EXPECT_EQ(States(pop), "TTCLLLL");
  EXPECT_EQ(AllToasts().back(), "领取成功！");

  // Today's gift needs no advert.
  ASSERT_TRUE(Tap(pop.rewardList[2].button->gameObject()));
  // The count stays at the one advert of the missed day, so today's gift was granted without
  // asking for another.
  EXPECT_EQ(sdk->shows.load(), 1);
  EXPECT_EQ(States(pop), "TTTlLLL");
}

// Index 2 would pay 3000 coins; the balance of 0 and the A at that index show that the day is
// still open to be made up.
TEST_F(SevenDays, AMakeUpAdvertClosedEarlyGivesNothing) {
  FirstOpenedOnDayZero();
  NetworkDay(3);
  SevenDaysPop& pop = Open();
  GameBaseModel::Instance().SetCion(0);
  ASSERT_TRUE(Tap(pop.rewardList[2].button->gameObject()));
  sdk->FireClosedEarly();
  Frames(2);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 0);
  EXPECT_EQ(States(pop), "AAACLLL");
}

TEST_F(SevenDays, TheCloseButtonClosesIt) {
  FirstOpenedOnDayZero();
  SevenDaysPop& pop = Open();
  ASSERT_TRUE(Tap(pop.close->gameObject()));
  Frame();
  EXPECT_EQ(Find<SevenDaysPop>(), nullptr);
}

}  // namespace
