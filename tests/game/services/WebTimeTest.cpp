// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "game/services/WebTime.h"
#include "tests/game/foundation/DataTestSupport.h"
#include "tests/game/services/TimeServerTestSupport.h"

using game::DateTime;
using game::TrustedClock;
using game::WebTime;
using testnet::LocalTimeServer;

namespace {

// The device in China (UTC+8, no summer time), as the conversion examples assume.
class ChinaTime : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = getenv("TZ");
    _saved = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "CST-8", 1);
    tzset();
    engine::Debug::SetQuiet(true);
  }
  void TearDown() override {
    if (_saved)
      setenv("TZ", _saved->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _saved;
};

struct DateCase {
  const char* header;
  std::optional<DateTime> local;  // nothing: unreadable
};

TEST_F(ChinaTime, DateHeadersConvertToLocalTimeOrToNothing) {
  const DateTime sixteen{1994, 11, 6, 16, 49, 37};
  const DateCase cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", sixteen},        // the fixed HTTP form
      {"Sun, 06 Nov 1994 08:49:37 +0000", sixteen},      // numeric zone
      {"Sun, 06 Nov 1994 16:49:37 +08:00", sixteen},     // another zone, with a colon
      {"Sun, 06 Nov 1994 08:49:37 GMT+00:00", sixteen},  // "GMT" dropped before the zone is read
      {"Sat, 31 Dec 2016 23:59:59 GMT", DateTime{2017, 1, 1, 7, 59, 59}},
      {"2024/1/5 13:04:09", DateTime{2024, 1, 5, 13, 4, 9}},  // no marker: the game's own form, as it stands
      {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},       // the obsolete RFC 850 form
      {"Sun Nov  6 08:49:37 1994", std::nullopt},             // the obsolete asctime form
      {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},        // the day name of another date
      {"Sun, 31 Nov 1994 08:49:37 GMT", std::nullopt},        // no such day
      {"Sun, 06 Nov 1994 08:49:37 GMT junk", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 +0", std::nullopt},  // a zone without its minutes
      {"not a date", std::nullopt},
      {"", std::nullopt},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.header);
    engine::Debug::Capture log;
    std::optional<DateTime> got = WebTime::FormattingGMT(c.header);
    EXPECT_EQ(got, c.local);
    EXPECT_EQ(log.Contains("时间转换错误..."), !c.local.has_value());
  }
}

TEST_F(ChinaTime, UnixSecondsAndLocalTimeGoBothWays) {
  EXPECT_EQ(WebTime::LocalFromUnix(784111777), (DateTime{1994, 11, 6, 16, 49, 37}));
  EXPECT_EQ(WebTime::UnixFromLocal(DateTime{1994, 11, 6, 16, 49, 37}), 784111777);
}

TEST(WebTimeAddress, OnlySchemeHostAndPortAreLogged) {
  EXPECT_EQ(WebTime::LoggableAddress("https://www.example.com"), "https://www.example.com");
  EXPECT_EQ(WebTime::LoggableAddress("https://user:secret@time.example.com:8443/now?key=abc"),
            "https://time.example.com:8443");
  EXPECT_EQ(WebTime::LoggableAddress("http://127.0.0.1:9/"), "http://127.0.0.1:9");
}

// A bare pop-up that fetches once when it starts.
class ProbePop : public game::WebTimePop {
 public:
  engine::Ref<engine::GameObject> noNet;
  int calls = 0;
  void Start() override {
    StartCoroutine(FetchWebTime(
        noNet, [this] { ++calls; }, false));
  }
};

class WebTimeFetch : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ASSERT_TRUE(server.listening());
    FixClock(DateTime{2030, 6, 1, 12, 0, 0});  // a device clock far from the network's
    TrustedClock::connectTimeoutMs = 1000;
    TrustedClock::totalTimeoutMs = 1500;
  }
  void TearDown() override {
    TrustedClock::connectTimeoutMs = 2000;
    TrustedClock::totalTimeoutMs = 4000;
    DataTest::TearDown();
    engine::Settings::Reload();
  }
  ProbePop& Start(const std::string& url) {
    WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": \"" + url + "\"}");
    engine::Settings::Reload();
    TrustedClock::Reset();  // asking allowed
    engine::GameObject& notice = engine::GameObject::Create("NoNet");
    notice.SetActive(false);
    ProbePop& pop = engine::GameObject::Create("Probe").AddComponent<ProbePop>();
    pop.noNet = notice;
    return pop;
  }
  // Frames until the fetch has ended one way or the other (bounded).
  bool Settle(ProbePop& pop, double wallSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (pop.calls > 0 || pop.noNet->activeSelf()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  LocalTimeServer server;
};

TEST_F(WebTimeFetch, AnAnswerSetsTheNetworkTimeAndCallsBack) {
  const int64_t t = 1704456000;  // 2024-01-05 12:00:00 UTC
  server.SetDateText(LocalTimeServer::HttpDate(t));
  ProbePop& pop = Start(server.Url());
  engine::Debug::Capture log;
  Frame();
  EXPECT_EQ(pop.today(), (DateTime{2030, 6, 1, 12, 0, 0})) << "the device time until the answer";
  ASSERT_TRUE(Settle(pop));
  EXPECT_EQ(pop.calls, 1);
  EXPECT_TRUE(pop.answered());
  EXPECT_FALSE(pop.noNet->activeSelf());
  EXPECT_EQ(pop.today(), WebTime::LocalFromUnix(t));
  EXPECT_TRUE(log.Contains("开始获取服务器时间... 获取地址是: http://127.0.0.1:"));
  EXPECT_TRUE(log.Contains("网络时间转时间戳：" + std::to_string(t)));
  EXPECT_FALSE(log.Contains("网络请求完成，获得时间")) << "the sign-in's line only";
}

struct FailCase {
  const char* name;
  LocalTimeServer::Mode mode;
  const char* date;    // Date text sent, "" for the clock's
  const char* logged;  // a line the failure logs
};

class WebTimeFailures : public WebTimeFetch, public ::testing::WithParamInterface<FailCase> {};

TEST_P(WebTimeFailures, NoUsableAnswerShowsTheNoticeAndCallsNothing) {
  const FailCase& c = GetParam();
  server.SetMode(c.mode);
  if (*c.date) server.SetDateText(c.date);
  ProbePop& pop = Start(server.Url());
  engine::Debug::Capture log;
  ASSERT_TRUE(Settle(pop));
  EXPECT_EQ(pop.calls, 0);
  EXPECT_FALSE(pop.answered());
  EXPECT_TRUE(pop.noNet->activeSelf());
  EXPECT_TRUE(log.Contains(c.logged));
  EXPECT_NE(pop.today().year, 1) << "never the earliest date";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebTimeFailures,
    ::testing::Values(FailCase{"NoDate", LocalTimeServer::Mode::NoDate, "",
                               "没有获取到key为DATE对应的Value值..."},
                      FailCase{"ObsoleteForm", LocalTimeServer::Mode::Answer,
                               "Sunday, 06-Nov-94 08:49:37 GMT", "时间转换错误..."},
                      FailCase{"Garbage", LocalTimeServer::Mode::Answer, "soon", "时间转换错误..."},
                      FailCase{"ErrorStatus", LocalTimeServer::Mode::Error500, "", "HTTP 500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebTimeFetch, AServerThatIsDownShowsTheNotice) {
  ProbePop& pop = Start(testnet::DeadUrl());
  ASSERT_TRUE(Settle(pop));
  EXPECT_EQ(pop.calls, 0);
  EXPECT_TRUE(pop.noNet->activeSelf());
}

TEST_F(WebTimeFetch, ASilentServerNeitherHoldsTheFramesNorTheFetchPastItsTimeOut) {
  TrustedClock::totalTimeoutMs = 2000;
  server.SetMode(LocalTimeServer::Mode::Silent);
  ProbePop& pop = Start(server.Url());
  auto begin = std::chrono::steady_clock::now();
  // Frames go on while the request waits: were a frame to wait for it, it would come back only
  // after the time-out, with the notice already shown.
  Frames(10);
  EXPECT_FALSE(pop.noNet->activeSelf());
  EXPECT_EQ(pop.calls, 0);
  ASSERT_TRUE(Settle(pop, 20));
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_TRUE(pop.noNet->activeSelf());
  EXPECT_EQ(pop.calls, 0);
  EXPECT_LT(waited, 15.0) << "the total time-out ends it";
}

TEST_F(WebTimeFetch, ASlowAnswerWithinTheTimeOutStillCounts) {
  TrustedClock::totalTimeoutMs = 3000;
  server.SetDelayMs(600);
  ProbePop& pop = Start(server.Url());
  ASSERT_TRUE(Settle(pop));
  EXPECT_EQ(pop.calls, 1);
  EXPECT_FALSE(pop.noNet->activeSelf());
}

}  // namespace
