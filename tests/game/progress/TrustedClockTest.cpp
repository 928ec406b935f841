// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/Settings.h"
#include "game/progress/TrustedClock.h"
#include "tests/game/foundation/DataTestSupport.h"
#include "tests/game/services/TimeServerTestSupport.h"

using game::DateTime;
using game::TrustedClock;

namespace {

// Checks a clock that prefers a time server's answer to the device's own time. Until an answer is
// accepted it reports the device time as untrusted; afterwards it adds elapsed monotonic seconds
// to the answered UTC time, and the time zone only affects calendar readings. The clock is used
// through static calls and its state outlives a test, so the fixture installs its own monotonic
// source and puts the source and the zone back afterwards. The request tests talk to a local
// server and wait in real time.
class TrustedClockTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The source reads the field on every call, so a test moves time by changing mono. It captures
    // the fixture, so TearDown must remove it before the fixture is destroyed.
    TrustedClock::SetMonotonic([this] { return mono; });
    const char* tz = getenv("TZ");
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable is kept apart from an empty one so that TearDown can restore either.
    savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
  }
  void TearDown() override {
    TrustedClock::SetMonotonic(nullptr);
    if (savedTz)
      setenv("TZ", savedTz->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    DataTest::TearDown();
    engine::Settings::Reload();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  void UseServer(const std::string& url) {
    // The address goes into the JSON without escaping, so it must hold no quotes or backslashes.
    WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": \"" + url + "\"}");
    engine::Settings::Reload();
    TrustedClock::Reset();  // asking allowed
  }

  static constexpr int64_t kNet = 1704456000;  // 2024-01-05 12:00:00 UTC
  double mono = 100;
  std::optional<std::string> savedTz;
};

TEST_F(TrustedClockTest, WithoutAnAnswerTheDeviceClockStandsInUntrusted) {
  // With local time equal to UTC, the pinned device date converts to the expected seconds without
  // an offset.
  Zone("UTC0");
  FixClock(DateTime{2030, 6, 1, 9, 30, 0});
  TrustedClock::Reading r = TrustedClock::Now();
  EXPECT_FALSE(r.trusted);
  EXPECT_EQ(r.utc, (DateTime{2030, 6, 1, 9, 30, 0}.ToSeconds()));
  EXPECT_FALSE(TrustedClock::HasAnswer());
}

TEST_F(TrustedClockTest, AnAnswerRunsOnRealTimeWhateverTheDeviceClockOrZoneDo) {
  // POSIX zone strings count westward, so CST-8 is eight hours ahead of UTC and EST5EDT is five
  // behind in January. One hour after the 12:00 UTC answer it is therefore 21:00 in Beijing and
  // 08:00 local.
  Zone("CST-8");
  FixClock(DateTime{2030, 6, 1, 9, 30, 0});
  ASSERT_TRUE(TrustedClock::Answer(kNet));
  EXPECT_EQ(TrustedClock::Now().utc, kNet);
  EXPECT_TRUE(TrustedClock::Now().trusted);
  mono += 3600.7;                           // an hour of real time (and a fraction, which does not count yet)
  FixClock(DateTime{2001, 1, 1, 0, 0, 0});  // the device clock set back 29 years
  Zone("EST5EDT");
  EXPECT_EQ(TrustedClock::Now().utc, kNet + 3600);
  EXPECT_EQ(TrustedClock::Beijing(), (DateTime{2024, 1, 5, 21, 0, 0}));
  EXPECT_EQ(TrustedClock::Local(), (DateTime{2024, 1, 5, 8, 0, 0})) << "the zone only changes the calendar";
  // The source now reads below its value at the answer, so the elapsed time would be negative; it
  // counts as zero and the clock shows the answered time itself.
  mono -= 10000;  // a monotonic source that went back (a reset) never turns time back
  EXPECT_EQ(TrustedClock::Now().utc, kNet);
}

TEST_F(TrustedClockTest, ADateBeforeTheBuildIsNoAnswer) {
  // The other tests get kNet accepted although it lies before the build day, so the limit is
  // raised to the real one here.
  TrustedClock::earliestAnswerUtc = TrustedClock::kBuildDayUtc;
  ASSERT_GT(TrustedClock::kBuildDayUtc, kNet) << "the build is newer than the tests' dates";
  engine::Debug::Capture log;
  for (int64_t lie : {int64_t{0}, int64_t{946684800}, int64_t{-62135596800}, kNet}) {  // 1970, 2000, year 1
    EXPECT_FALSE(TrustedClock::Answer(lie)) << lie;
  }
  EXPECT_FALSE(TrustedClock::Now().trusted);
  EXPECT_TRUE(log.Contains("before the game was built"));
  EXPECT_TRUE(TrustedClock::Answer(TrustedClock::kBuildDayUtc + 86400));
  EXPECT_TRUE(TrustedClock::Now().trusted);
}

TEST_F(TrustedClockTest, TheFirstAnswerIsAnnouncedOnce) {
  int heard = 0;
  int id = TrustedClock::OnFirstAnswer([&] { ++heard; });
  EXPECT_FALSE(TrustedClock::Answer(0));
  EXPECT_EQ(heard, 0) << "a refused date is no answer";
  TrustedClock::Answer(kNet);
  TrustedClock::Answer(kNet + 5);
  EXPECT_EQ(heard, 1);
  // The listener holds a reference to the local counter, so it has to go before the test returns.
  TrustedClock::RemoveListener(id);
}

// Frames with real time for the HTTP thread until `done` holds (bounded).
template <class F>
bool Until(F done, double wallSeconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last check, in case the condition came true during the final sleep.
  return done();
}

TEST_F(TrustedClockTest, OneRequestAtATimeHoweverOftenItIsAsked) {
  testnet::LocalTimeServer server;
  ASSERT_TRUE(server.listening());
  // A silent server keeps the first request open, so the repeated calls below meet one still in
  // flight and must get that same request back.
  server.SetMode(testnet::LocalTimeServer::Mode::Silent);
  UseServer(server.Url());
  TrustedClock::totalTimeoutMs = 1500;
  auto first = TrustedClock::Request();
  ASSERT_TRUE(first);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(TrustedClock::Request(), first);
  EXPECT_TRUE(Until([&] { return first->IsDone(); }));
  EXPECT_FALSE(TrustedClock::Pending()) << "a timed-out request is done with";
  EXPECT_EQ(server.requests(), 1);
  EXPECT_FALSE(TrustedClock::HasAnswer());

  server.SetMode(testnet::LocalTimeServer::Mode::Answer);
  server.SetDateText(testnet::LocalTimeServer::HttpDate(kNet));
  auto second = TrustedClock::Request();
  ASSERT_TRUE(second);
  EXPECT_TRUE(Until([&] { return TrustedClock::HasAnswer(); }));
  // Real time has passed, but mono has not moved, so the reading equals the answer exactly.
  EXPECT_EQ(TrustedClock::NowUtc(), kNet);
  TrustedClock::totalTimeoutMs = 4000;
}

TEST_F(TrustedClockTest, WithoutATimeServerNothingIsAsked) {
  WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": null}");  // none, not even the shipped one
  engine::Settings::Reload();
  TrustedClock::Reset();
  EXPECT_EQ(TrustedClock::Request(), nullptr);
  UseServer("http://127.0.0.1:9/");
  // An address is configured this time, so the null result comes from the switch and not from a
  // missing server.
  TrustedClock::Reset(true);
  EXPECT_EQ(TrustedClock::Request(), nullptr) << "switched off";
}

}  // namespace
