// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "game/progress/ModeRecords.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace {

using game::ModeRecords;

class ModeRecordsTest : public datatest::DataTest {
 protected:
  // A fresh process: the records are read again from the data folder on first use.
  static ModeRecords& Reopen() {
    ModeRecords::ResetInstance();
    return ModeRecords::Instance();
  }
  std::filesystem::path File() const { return engine::DataFolder::Path() / ModeRecords::kFileName; }
  int CopiesAside() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(engine::DataFolder::Path()))
      if (e.path().filename().string().rfind(std::string(ModeRecords::kFileName) + ".corrupt", 0) == 0) ++n;
    return n;
  }
};

TEST_F(ModeRecordsTest, BestsAndTotalsSurviveARestart) {
  ModeRecords& r = ModeRecords::Instance();
  r.AddRun(12, 5);
  r.AddRun(3, 2);
  EXPECT_TRUE(r.OfferEndless({7, 180.5f, 40}));
  EXPECT_TRUE(r.OfferBossRush(1, 95.f));
  EXPECT_TRUE(r.OfferBossRush(2, 150.f));

  ModeRecords& again = Reopen();
  EXPECT_EQ(again.runs(), 2);
  EXPECT_EQ(again.kills(), 15);
  EXPECT_EQ(again.bestStreak(), 5);
  EXPECT_EQ(again.bestEndless().waves, 7);
  EXPECT_EQ(again.bestEndless().kills, 40);
  EXPECT_FLOAT_EQ(again.bestEndless().seconds, 180.5f);
  EXPECT_FLOAT_EQ(again.bestBossRush(1), 95.f);
  EXPECT_FLOAT_EQ(again.bestBossRush(2), 150.f);
  EXPECT_FLOAT_EQ(again.bestBossRush(0), 0.f);
}

TEST_F(ModeRecordsTest, OnlyABetterRunReplacesTheBest) {
  ModeRecords& r = ModeRecords::Instance();
  ASSERT_TRUE(r.OfferEndless({5, 100, 20}));
  struct Case {
    ModeRecords::Endless run;
    bool better;
  };
  const Case cases[] = {
      {{4, 50, 99}, false},   // fewer waves, whatever else
      {{5, 90, 19}, false},   // as many waves, fewer kills
      {{5, 120, 20}, false},  // as many kills, slower
      {{5, 80, 20}, true},    // as many kills, faster
      {{6, 300, 1}, true},    // more waves
      {{0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.waves);
    EXPECT_EQ(r.OfferEndless(c.run), c.better);
  }
  EXPECT_EQ(r.bestEndless().waves, 6);
  EXPECT_FALSE(r.OfferBossRush(1, 0));  // no time, no record
  EXPECT_TRUE(r.OfferBossRush(1, 60));
  EXPECT_FALSE(r.OfferBossRush(1, 61));
  EXPECT_TRUE(r.OfferBossRush(1, 59.5f));
  EXPECT_FLOAT_EQ(r.bestBossRush(1), 59.5f);
}

TEST_F(ModeRecordsTest, TheDaysFirstAttemptCountsAndThirtyDaysAreKept) {
  ModeRecords& r = ModeRecords::Instance();
  EXPECT_TRUE(r.OfferDaily({"2027-01-04", 8, 200, 30, false, 48}));
  EXPECT_FALSE(r.OfferDaily({"2027-01-04", 10, 250, 50, true, 260}));  // a later try the same day
  ASSERT_NE(r.DailyOf("2027-01-04"), nullptr);
  EXPECT_EQ(r.DailyOf("2027-01-04")->waves, 8);
  for (int d = 1; d <= 30; ++d) {
    char date[16];
    std::snprintf(date, sizeof date, "2026-11-%02d", d);
    EXPECT_TRUE(r.OfferDaily({date, d, 1, 1, false, 0}));
  }
  ModeRecords& again = Reopen();
  const auto& days = again.dailyHistory();
  ASSERT_EQ(days.size(), ModeRecords::kDailyDays);
  EXPECT_EQ(days.front().date, "2027-01-04");  // newest first
  for (size_t i = 1; i < days.size(); ++i) EXPECT_GT(days[i - 1].date, days[i].date);
  EXPECT_EQ(days.back().date, "2026-11-02");  // the oldest beyond thirty went
}

TEST_F(ModeRecordsTest, ABrokenFileIsKeptAsideWithALogLineAndTheRecordsStartEmpty) {
  const char* broken[] = {
      "{\"Runs\": 4, \"Endless\": {\"Waves\": 3",  // cut short
      "[1, 2, 3]",                                 // not an object
      "{\"Runs\": \"many\"}",                      // a field of the wrong type
      "{\"BossRush\": {\"normal\": 12.5}}",        // a difficulty that is no number
      "{\"Daily\": [{\"Date\": 20270104}]}",       // a date that is no text
      "\xff\xfe garbage",
  };
  int expectedCopies = 0;
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    iotest::TempFolderTest::WriteFile(File(), text);
    engine::Debug::Capture cap;
    ModeRecords& r = Reopen();
    EXPECT_EQ(r.runs(), 0);
    EXPECT_EQ(r.bestEndless().waves, 0);
    EXPECT_TRUE(cap.Contains("ModeRecords.json is unreadable"));
    EXPECT_EQ(CopiesAside(), std::min<int>(++expectedCopies, 5));
    // The mode plays on: the next record is written over an empty start.
    r.AddRun(2, 1);
    EXPECT_EQ(Reopen().runs(), 1);
  }
}

TEST_F(ModeRecordsTest, ReadOnlyRecordsWriteNothing) {
  ModeRecords& r = ModeRecords::Instance();
  r.SetReadOnly(true);
  r.AddRun(5, 5);
  EXPECT_TRUE(r.OfferEndless({3, 10, 5}));        // it would be a best...
  EXPECT_FALSE(std::filesystem::exists(File()));  // ...but nothing is kept
  EXPECT_EQ(Reopen().bestEndless().waves, 0);
}

}  // namespace
