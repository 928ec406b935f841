// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/progress/IdleClock.h"
#include "game/progress/PrefKeys.h"
#include "tests/game/foundation/DataTestSupport.h"

using engine::PlayerPrefs;
using game::IdleClock;
using game::TrustedClock;
using game::PrefKeys::HungTime;
using game::PrefKeys::HungTimeUntrusted;
using game::PrefKeys::HungTimeUtc;

namespace {

// Checks how the time since the last stamp is counted in UTC seconds, whatever zone the device is
// set to. Stamp stores the start as local text and as an instant, and marks it when it came from
// an untrusted clock. Elapsed subtracts that start from a reading and may first move the start.
// The tests change the TZ variable of the process, so the fixture saves it before a test and
// restores it afterwards.
class IdleClockTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    const char* tz = getenv("TZ");
    // Copied into a string because a later setenv may invalidate the pointer from getenv. No value
    // means TZ was not set, which is different from set but empty.
    savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
  }
  void TearDown() override {
    if (savedTz)
      setenv("TZ", savedTz->c_str(), 1);
    else
      unsetenv("TZ");
    // Makes the C library load the restored zone. Without it, conversions could go on using the
    // zone of the test.
    tzset();
    DataTest::TearDown();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  static TrustedClock::Reading Net(int64_t utc) { return TrustedClock::Reading{utc, true}; }

  static constexpr int64_t kNet = 1704456000;  // 2024-01-05 12:00:00 UTC
  std::optional<std::string> savedTz;
};

// Six starts alternating the zone, an hour of real time apart: an hour each, never the cap.
TEST_F(IdleClockTest, AChangeOfTimeZoneMovesNoSpan) {
  // In this notation the number counts hours west of Greenwich, so CST-8 is UTC+8 and PST8PDT is
  // UTC-8 in winter.
  const char* zones[] = {"CST-8", "PST8PDT", "CST-8", "NZST-12", "UTC0", "EST5EDT"};
  int64_t t = kNet;
  Zone(zones[0]);
  IdleClock::Stamp(t, true);
  for (const char* zone : zones) {
    SCOPED_TRACE(zone);
    Zone(zone);
    t += 3600;
    EXPECT_EQ(IdleClock::Elapsed(Net(t)), 3600);
    IdleClock::Stamp(t, true);  // collected
  }
  // The last stamp is six hours after kNet, 18:00 UTC, made under EST5EDT, so the text reads
  // 2024/1/5 13:00:00.
  EXPECT_EQ(PlayerPrefs::GetString(HungTime), TrustedClock::LocalOf(t).ToString()) << "the text as ever";
}

TEST_F(IdleClockTest, AProfileWithTheTextAloneIsReadFromTheText) {
  Zone("CST-8");
  PlayerPrefs::SetString(HungTime, "2024/1/5 17:00:00");  // an older build's: 09:00 UTC
  EXPECT_EQ(IdleClock::StartUtc(), kNet - 3 * 3600);
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet)), 3 * 3600);
  // No untrusted mark was ever stored for this start, and a missing mark counts as trusted.
  EXPECT_TRUE(IdleClock::StartTrusted());
  PlayerPrefs::SetString(HungTime, "");
  // Without text or instant there is no start, and the answer is nothing rather than 0.
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet)), std::nullopt);
}

TEST_F(IdleClockTest, ADeviceStampCountsFromTheFirstAnswer) {
  IdleClock::Stamp(kNet - 2 * 86400, false);  // a device clock two days behind
  EXPECT_EQ(PlayerPrefs::GetInt(HungTimeUntrusted), 1);
  EXPECT_EQ(IdleClock::Elapsed(TrustedClock::Reading{kNet - 2 * 86400 + 60, false}), 60)
      << "counted, but settled only by a trusted reading";
  EXPECT_EQ(PlayerPrefs::GetInt(HungTimeUntrusted), 1);
  // Plain subtraction would give two days, 172800 seconds. The first trusted reading becomes the
  // start instead and clears the mark.
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet)), 0);
  EXPECT_EQ(PlayerPrefs::GetString(HungTimeUtc), std::to_string(kNet));
  EXPECT_EQ(PlayerPrefs::GetInt(HungTimeUntrusted), 0);
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet + 5 * 3600)), 5 * 3600);
}

// A stamp from a Date of 2100 (or a device far ahead): counted from now, not locked for decades.
TEST_F(IdleClockTest, AStartLaterThanTheTrustedClockCountsAsNow) {
  IdleClock::Stamp(4102444800, true);  // 2100-01-01
  engine::Debug::Capture log;
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet)), 0);
  EXPECT_TRUE(log.Contains("after the network time"));
  // Five hours can come out only if the reading before moved the stored start to kNet.
  EXPECT_EQ(IdleClock::Elapsed(Net(kNet + 5 * 3600)), 5 * 3600);
}

TEST_F(IdleClockTest, AnUnreadableInstantFallsBackToTheText) {
  Zone("UTC0");
  PlayerPrefs::SetString(HungTime, "2024/1/5 11:00:00");
  // Digits followed by a letter are refused as a whole, not read as 12. The text then gives 11:00,
  // an hour before kNet.
  PlayerPrefs::SetString(HungTimeUtc, "12x");
  EXPECT_EQ(IdleClock::StartUtc(), kNet - 3600);
}

}  // namespace
