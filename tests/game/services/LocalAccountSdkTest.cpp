// SPDX-License-Identifier: MIT
// The shipped account service: the identity number, the minors' hours, the stored sign-in, the end
// of a minor's hour and the review page.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/HttpDate.h"
#include "engine/io/OpenUrl.h"
#include "engine/io/Settings.h"
#include "game/progress/TrustedClock.h"
#include "game/services/IdentityNumber.h"
#include "game/services/LocalAccountSdk.h"
#include "game/services/NetworkClock.h"
#include "game/services/PlayTimeRules.h"
#include "tests/game/foundation/boot/BootTestSupport.h"
#include "tests/game/services/NetworkTimeOff.h"
#include "tests/game/services/TimeServerTestSupport.h"

using namespace game;

namespace {

constexpr const char* kAdult = "110105199003071239";  // born 1990-03-07
constexpr const char* kMinor = "110105201205150023";  // born 2012-05-15

// Each faulty row breaks one rule, so the order of the checks cannot change the expected fault.
// The 30 February and the area code rows, for instance, carry the right check character for their
// digits.
TEST(IdentityNumber, ChecksFormCheckCharacterAndBirthDate) {
  const DateTime today{2024, 1, 5, 13, 0, 0};
  using F = IdentityNumber::Fault;
  struct Case {
    const char* number;
    F fault;
  } cases[] = {
      {kAdult, F::None},
      {"110105199003071238", F::CheckDigit},  // the last character does not match
      {"11010519900307123X", F::CheckDigit},
      {"44030419851212301x", F::CheckDigit},  // a lowercase x counts as X (and is still wrong here)
      {"110105199002301231", F::BirthDate},   // 30 February; its check character is right
      {"110105202501010011", F::BirthDate},   // born after today
      {"11010519900307123", F::Form},         // 17 characters
      {"1101051990030712391", F::Form},       // 19
      {"11010519900307A239", F::Form},        // a letter among the digits
      {"010105199003071235", F::Form},        // no area code starts with 0
      {"", F::Form},
  };
  for (const Case& c : cases) {
    IdentityNumber::Result r = IdentityNumber::Check(c.number, today);
    EXPECT_EQ(r.fault, c.fault) << c.number;
  }
  IdentityNumber::Result adult = IdentityNumber::Check(kAdult, today);
  EXPECT_EQ(adult.birth, (DateTime{1990, 3, 7}));
  // The expected characters follow from the weighted sum of the first 17 digits modulo 11. Here
  // the sum is 240, remainder 9, which maps to '3'; the next one sums to 190, remainder 3, which
  // maps to '9'.
  EXPECT_EQ(IdentityNumber::CheckCharacter("44030419851212301"), '3');
  EXPECT_EQ(IdentityNumber::CheckCharacter("11010519900307123"), '9');
}

TEST(IdentityNumber, AgeTurnsOnTheBirthdayAndOnlyAMaskShows) {
  // Age counts completed birthdays, not the difference of the years: one second before midnight
  // the 2006 birth still gives 17, though 2024 - 2006 is 18.
  DateTime birth{2006, 6, 15};
  EXPECT_EQ(IdentityNumber::AgeOn(birth, {2024, 6, 14, 23, 59, 59}), 17);
  EXPECT_EQ(IdentityNumber::AgeOn(birth, {2024, 6, 15}), 18);
  // The mask keeps the first three and the last two characters, so the birth date inside the
  // number is hidden too.
  EXPECT_EQ(IdentityNumber::Masked(kAdult), "110*************39");
}

// A code of 500 lets the player in; 1030 refuses a minor at this time.
struct HourCase {
  int age;
  DateTime now;  // Beijing time
  int code;
};

// The holiday table is static state of PlayTimeRules, so it outlives the fixture and has to be put
// back in TearDown.
class MinorsHours : public ::testing::TestWithParam<HourCase> {
 protected:
  void SetUp() override { PlayTimeRules::SetHolidays(R"({"2026": ["10-01"]})"); }
  void TearDown() override { PlayTimeRules::SetHolidays(""); }
};

// The rows pin the edges. A minor's hour runs from 20:00:00 up to but not including 21:00:00, on
// Friday to Sunday and on listed holidays. Age 18 is already free of it, even at 03:00, and the
// Tuesday after the holiday is an ordinary weekday again.
TEST_P(MinorsHours, CodeByAgeDayAndTime) {
  const HourCase& c = GetParam();
  EXPECT_EQ(PlayTimeRules::CodeFor(c.age, c.now), c.code);
}

// 2026-12-22 and 10-06 are Tuesdays, 12-25 a Friday, 12-26 a Saturday, 12-27 a Sunday; 10-01 (a
// Thursday) is a holiday.
INSTANTIATE_TEST_SUITE_P(Table, MinorsHours,
                         ::testing::Values(HourCase{30, {2026, 12, 22, 10, 0, 0}, 500},
                                           HourCase{18, {2026, 12, 22, 3, 0, 0}, 500},
                                           HourCase{17, {2026, 12, 22, 20, 30, 0}, 1030},
                                           HourCase{17, {2026, 12, 25, 19, 59, 59}, 1030},
                                           HourCase{17, {2026, 12, 25, 20, 0, 0}, 500},
                                           HourCase{12, {2026, 12, 26, 20, 59, 59}, 500},
                                           HourCase{17, {2026, 12, 27, 21, 0, 0}, 1030},
                                           HourCase{17, {2026, 10, 1, 20, 15, 0}, 500},
                                           HourCase{17, {2026, 10, 6, 20, 15, 0}, 1030}));

TEST(PlayTimeRules, ShippedHolidaysAreRead) {
  PlayTimeRules::SetHolidays("");
  engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
  EXPECT_TRUE(PlayTimeRules::IsHoliday({2026, 10, 1}));
  EXPECT_TRUE(PlayTimeRules::IsHoliday({2026, 1, 1}));
  EXPECT_FALSE(PlayTimeRules::IsHoliday({2026, 12, 22}));
  EXPECT_EQ(PlayTimeRules::Weekday({2026, 12, 22}), 2);
}

// The first three rows name the same instant, so they must give the same seconds; the two-digit
// year 94 is read as 1994. Impossible dates and hours give no value instead of rolling over into
// the next month or day.
TEST(HttpDate, ReadsTheThreeFormsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<int64_t> utc;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"Sun Nov  6 08:49:37 1994", 784111777},
      {"Thu, 24 Dec 2026 12:00:00 GMT", 1798113600},
      {"Sun, 31 Feb 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ParseHttpDate(c.text), c.utc) << c.text;
}

class LocalAccount : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SignOut();
    PlayTimeRules::SetHolidays("{}");
    AccountService::EnsureDispatcher();
    sdk.InitPlayTime({}, [this](int code, std::string) { codes.push_back(code); });
  }
  void TearDown() override {
    PlayTimeRules::SetHolidays("");
    engine::OpenUrl::SetHandler(nullptr);
    SceneTest::TearDown();
    engine::Settings::Reload();
  }
  void UseTimeServer(const std::string& url) {
    WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": \"" + url + "\"}");
    engine::Settings::Reload();
    TrustedClock::Reset();  // asking allowed
  }
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  // The stored sign-in, as the SDK delivers it (a minor's waits for the network time).
  std::optional<AccountUser> Current() {
    auto out = std::make_shared<std::optional<std::optional<AccountUser>>>();
    sdk.GetCurrentUser([out](std::optional<AccountUser> u) { *out = u; });
    for (int i = 0; i < 10 && !out->has_value(); ++i) Frame();
    return out->value_or(std::nullopt);
  }

  LocalAccountSdk sdk;
  std::vector<int> codes;
};

TEST_F(LocalAccount, ASignInIsStoredWithoutTheNumberAndFoundAgain) {
  FixClock({2026, 12, 22, 10, 0, 0});
  EXPECT_FALSE(Current());
  // Submit returns the message to show, or an empty string on success. The number is valid here,
  // so only the blank nickname can be refused; the next call reverses this.
  EXPECT_EQ(sdk.Submit("  ", kAdult), "请输入昵称");
  EXPECT_EQ(sdk.Submit("Ann", "110105199003071238"), "身份证号不正确");
  EXPECT_EQ(sdk.Submit(" Ann ", kAdult), "");
  // A missing file reads as empty text, which would satisfy the search for the full number; the
  // searches for the mask and the birth date then fail and reveal it.
  std::string stored = engine::Files::ReadAll(LocalAccountSdk::StorePath()).value_or("");
  EXPECT_EQ(stored.find(kAdult), std::string::npos);
  EXPECT_NE(stored.find("110*************39"), std::string::npos);
  EXPECT_NE(stored.find("1990-03-07"), std::string::npos);
  std::optional<AccountUser> user = Current();
  ASSERT_TRUE(user);
  // The spaces typed around the name were trimmed before it was stored.
  EXPECT_EQ(sdk.GetUserField(*user, "nickname"), "Ann");
  sdk.StartPlayTime(user->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{500});
  sdk.Logout();
  EXPECT_FALSE(Current());
}

// A nickname that is not UTF-8 (bytes a platform bridge handed over) still signs in: the account
// file is written, with U+FFFD for what it cannot hold, instead of the confirm failing unseen.
TEST_F(LocalAccount, ANicknameThatIsNotUtf8StillSignsInAndIsStored) {
  FixClock({2026, 12, 22, 10, 0, 0});
  EXPECT_EQ(sdk.Submit("Ann\xFF", kAdult), "");
  std::optional<AccountUser> user = Current();
  ASSERT_TRUE(user);
  EXPECT_EQ(sdk.GetUserField(*user, "nickname"), "Ann\xEF\xBF\xBD");
}

// A data folder that cannot be written does not keep an adult out: the sign-in holds in memory for
// the run, the form closes, and the player is told that progress is not being kept.
TEST_F(LocalAccount, ASignInThatCannotBeStoredHoldsForTheRun) {
  FixClock({2026, 12, 22, 10, 0, 0});
  engine::Files::SetFaultHook([](engine::Files::WriteStep step, const std::filesystem::path&) {
    return step == engine::Files::WriteStep::Create ? ENOSPC : 0;
  });
  EXPECT_EQ(sdk.Submit("Ann", kAdult), "");
  engine::Files::SetFaultHook({});
  EXPECT_FALSE(std::filesystem::exists(LocalAccountSdk::StorePath()));
  std::optional<AccountUser> user = Current();
  ASSERT_TRUE(user);
  EXPECT_EQ(sdk.GetUserField(*user, "nickname"), "Ann");
  sdk.Logout();
  EXPECT_FALSE(Current());
}

// Beijing time on the network's clock: `text` is the Beijing wall time, answered as its instant.
void NetworkSays(const DateTime& beijing) {
  ASSERT_TRUE(TrustedClock::Answer(beijing.ToSeconds() - 8 * 3600));
}

TEST_F(LocalAccount, AMinorOnATuesdayHearsTenThirtyAndIsNotHeldSignedIn) {
  NetworkSays({2026, 12, 22, 20, 30, 0});
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  std::optional<LocalAccountSdk::Record> r = LocalAccountSdk::Load();
  ASSERT_TRUE(r);
  sdk.StartPlayTime(r->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{1030});
  EXPECT_FALSE(Current());
}

TEST_F(LocalAccount, AMinorsHourEndsWithTenFifty) {
  double mono = 0;
  TrustedClock::SetMonotonic([&] { return mono; });
  NetworkSays({2026, 12, 25, 20, 40, 0});  // a Friday
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frames(3);
  EXPECT_EQ(codes, std::vector<int>{500});
  FixClock({2026, 12, 25, 20, 0, 0});  // the device clock set back changes nothing
  mono += 19 * 60 + 59;                // 20:59:59
  Frames(3);
  EXPECT_EQ(codes, std::vector<int>{500});
  mono += 1;  // 21:00:00
  Frames(3);
  EXPECT_EQ(codes, (std::vector<int>{500, 1050}));
  Frames(3);
  EXPECT_EQ(codes.size(), 2u);  // once
  EXPECT_FALSE(Current());
  TrustedClock::SetMonotonic(nullptr);
}

// The device says Friday 20:30 while the server, asked in the same frame, answers Tuesday: the check
// waits for the answer instead of taking the device's word.
TEST_F(LocalAccount, AMinorsCheckWaitsForTheNetworkTime) {
  FixClock({2026, 12, 25, 20, 30, 0});
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  testnet::LocalTimeServer server;
  ASSERT_TRUE(server.listening());
  server.SetDelayMs(200);
  server.SetDateText("Tue, 22 Dec 2026 12:30:00 GMT");  // 20:30 Tuesday in Beijing
  UseTimeServer(server.Url());
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{PlayTimeCode::kWaitingForTime}) << "the panel says it is waiting";
  ASSERT_TRUE(RunUntil([&] { return codes.size() >= 2; }));
  EXPECT_EQ(codes, (std::vector<int>{PlayTimeCode::kWaitingForTime, 1030}));
}

TEST_F(LocalAccount, NoNetworkTimeRefusesAMinorButNeverAnAdult) {
  FixClock({2026, 12, 25, 20, 30, 0});  // what a minor's device would say
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frames(3);
  EXPECT_EQ(codes, (std::vector<int>{PlayTimeCode::kWaitingForTime, 1030}));
  EXPECT_FALSE(Current());

  codes.clear();
  sdk.Logout();
  ASSERT_EQ(sdk.Submit("Ann", kAdult), "");
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{500});
  EXPECT_TRUE(Current());
}

// A device clock set years ahead makes a minor look grown up until the network answers; the watch
// then applies the minor's hours.
TEST_F(LocalAccount, AnAgeTakenFromTheDeviceIsCheckedAgainByTheFirstAnswer) {
  FixClock({2040, 12, 25, 20, 30, 0});
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{500});
  NetworkSays({2026, 12, 22, 20, 30, 0});  // a Tuesday
  Frames(2);
  EXPECT_EQ(codes, (std::vector<int>{500, 1030}));
}

TEST_F(LocalAccount, BeijingTimeComesFromAnInstantNotTheDevicesLocalTime) {
  const char* tz = getenv("TZ");
  std::optional<std::string> saved = tz ? std::optional<std::string>(tz) : std::nullopt;
  setenv("TZ", "EST5", 1);
  tzset();
  FixClock({2026, 12, 25, 20, 30, 0});  // 20:30 in New York is 09:30 the next day in Beijing
  EXPECT_EQ(NetworkClock::BeijingNow(), (DateTime{2026, 12, 26, 9, 30, 0}));
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(LocalAccount, NetworkTimeWinsOverTheDevicesClock) {
  FixClock({2026, 12, 25, 20, 30, 0});  // the device says Friday evening
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  // Set after the sign-in, so from here the two clocks disagree by three days. The device's Friday
  // would give 500; the server's 12:30 GMT plus eight hours is Tuesday 20:30, which gives 1030.
  NetworkClock::SetServerTime(
      *engine::ParseHttpDate("Tue, 22 Dec 2026 12:30:00 GMT"));  // 20:30 Tuesday in Beijing
  EXPECT_EQ(NetworkClock::BeijingNow().day, 22);
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{1030});
}

TEST_F(LocalAccount, WithNetworkTimeOffAMinorIsNotLetInEvenInTheirHourAndHearsWhy) {
  std::vector<std::string> messages;
  sdk.InitPlayTime({}, [&](int code, std::string message) {
    codes.push_back(code);
    messages.push_back(message);
  });
  servicestest::NetworkTimeOff off;
  FixClock({2026, 12, 25, 20, 30, 0});  // Friday 20:30 on the device: a minor's hour
  NetworkClock::SetServerTime(*engine::ParseHttpDate("Fri, 25 Dec 2026 12:30:00 GMT"));  // and the server's
  EXPECT_FALSE(NetworkClock::HasNetworkTime());
  ASSERT_EQ(sdk.Submit("Kid", kMinor), "");
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, std::vector<int>{1030});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "网络时间已关闭，未成年人无法进入游戏，请在设置中开启网络时间");
  EXPECT_FALSE(Current()) << "a stored minor's sign-in does not hold either";

  sdk.Logout();  // an adult plays on the device's clock
  ASSERT_EQ(sdk.Submit("Ann", kAdult), "");
  ASSERT_TRUE(Current());
  sdk.StartPlayTime(LocalAccountSdk::Load()->objectId);
  Frame();
  EXPECT_EQ(codes, (std::vector<int>{1030, 500}));
}

TEST_F(LocalAccount, TheReviewPageOpensTheStoreAddressForASixDigitAppId) {
  std::vector<std::string> opened;
  engine::OpenUrl::SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  std::vector<bool> answers;
  // The last id has six characters but one is a letter, so length alone is not enough. A refused
  // id still gets its answer, false, and never reaches the URL handler.
  for (const char* id : {"123456", "", "12345x"})
    sdk.OpenReviewPage(id, [&](bool ok) { answers.push_back(ok); });
  Frame();
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.taptap.cn/app/123456/review"});
}

// A stored sign-in of the wrong form (a nickname that is no text) or no file at all (a FIFO) is a
// broken sign-in: kept aside, the player signs in again, and nothing throws afterwards.
TEST_F(LocalAccount, AStoredSignInOfTheWrongFormIsKeptAsideAndThePlayerSignsInAgain) {
  const std::filesystem::path store = LocalAccountSdk::StorePath();
  const std::string wrongType =
      R"({"objectId":"0123456789abcdef01234567","nickname":5,"birth":"1990-03-07","idNumber":"110*************39"})";
  for (int fifo = 0; fifo < 2; ++fifo) {
    SCOPED_TRACE(fifo ? "FIFO" : "nickname of the wrong type");
    for (const auto& e : std::filesystem::directory_iterator(store.parent_path()))
      if (e.path().filename().string().starts_with(store.filename().string() + ".corrupt-"))
        std::filesystem::remove(e.path());
    std::filesystem::create_directories(store.parent_path());
    if (fifo)
      ASSERT_EQ(::mkfifo(store.c_str(), 0644), 0);
    else
      engine::Files::WriteAtomic(store, wrongType);
    EXPECT_FALSE(Current());
    EXPECT_FALSE(std::filesystem::exists(store));
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(store.parent_path()))
      aside += e.path().filename().string().starts_with(store.filename().string() + ".corrupt-");
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(sdk.Submit("Ann", kAdult), "");
    EXPECT_TRUE(Current());
    SignOut();
  }
}
}  // namespace
