// SPDX-License-Identifier: MIT
// The clock harness: the real executable started again and again with its device clock moved
// (libfaketime, Debian's "faketime"), its time zone moved (TZ) and a local time server that answers
// honestly, lies or is gone. Real time is what the honest server says; the device clock is that
// plus the move of each start. Asserts that no reward is paid twice for one span of real time (the
// idle coins, the daily gift) and that a minor is never let in outside the allowed hours, and
// prints the figures (starts, moves, coins paid that should not have been).
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tests/flows/FlowTestSupport.h"
#include "tests/game/services/TimeServerTestSupport.h"

using namespace flows;
using testnet::LocalTimeServer;

namespace {

bool HaveFaketime() {
  return std::system("command -v faketime > /dev/null 2>&1") == 0;
}

enum class Server { Honest, Absent, Past1970, Past2000, PastYear1 };

const char* ServerName(Server s) {
  switch (s) {
    case Server::Honest:
      return "honest";
    case Server::Absent:
      return "absent";
    case Server::Past1970:
      return "1970";
    case Server::Past2000:
      return "2000";
    case Server::PastYear1:
      return "year 1";
  }
  return "?";
}

nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& p = dump["prefs"][key];
  return p.is_object() ? p["v"] : p;
}

bool Present(const nlohmann::json& dump, const std::string& prefix) {
  for (const auto& o : dump["objects"])
    if (o.value("path", "").rfind(prefix, 0) == 0 && o.value("active", false)) return true;
  return false;
}

std::string TextsUnder(const nlohmann::json& dump, const std::string& prefix) {
  std::string all;
  for (const auto& o : dump["objects"])
    if (o.value("path", "").rfind(prefix, 0) == 0 && o.contains("text"))
      all += o["text"].get<std::string>() + "|";
  return all;
}

// One profile's data folder and the time server it is pointed at, started under moved clocks.
class ClockRig {
 public:
  ClockRig() {
    data = t.path / "data";
    std::filesystem::create_directories(data);
    UseServer(true);
  }
  // The server's clock runs `simSeconds` ahead of the machine's: the simulated real time.
  void SetReal(int64_t simSeconds) {
    sim = simSeconds;
    server.SetOffset(sim);
  }
  int64_t RealNow() const { return server.Now(); }
  void SetServer(Server s) {
    mode = s;
    server.SetMode(LocalTimeServer::Mode::Answer);
    switch (s) {
      case Server::Honest:
        server.SetDateText("");
        break;
      case Server::Absent:
        break;
      case Server::Past1970:
        server.SetDateText("Thu, 01 Jan 1970 00:00:00 GMT");
        break;
      case Server::Past2000:
        server.SetDateText("Fri, 07 Jan 2000 12:30:00 GMT");
        break;
      case Server::PastYear1:
        server.SetDateText("Mon, 01 Jan 0001 12:30:00 GMT");
        break;
    }
    UseServer(s != Server::Absent);
  }
  // Runs `script` with the device clock `shift` seconds off the real time, in zone `tz`.
  RunResult Start(const std::string& name, const std::string& script, int64_t shift, const std::string& tz,
                  const std::string& extra = "") {
    ++starts;
    if (shift != 0) ++moves;
    if (tz != lastTz && !lastTz.empty()) ++moves;
    lastTz = tz;
    WriteFile(t.path / (name + ".txt"), script);
    char offset[48];
    std::snprintf(offset, sizeof offset, "%+llds", static_cast<long long>(sim + shift));
    // Monotonic time is left alone: it is real time, which no player can move.
    std::string env = "TZ=" + tz +
                      " FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS=verify_asan_link_order=0 faketime -f '" +
                      offset + "'";
    return RunGame(t.path,
                   "--headless --seed 5 --data-dir '" + data.string() + "' --script '" +
                       (t.path / (name + ".txt")).string() + "' " + extra,
                   env);
  }
  std::filesystem::path Dump(const std::string& name) const { return t.path / (name + ".json"); }

  TempDir t;
  std::filesystem::path data;
  LocalTimeServer server;
  Server mode = Server::Honest;
  int64_t sim = 0;
  int starts = 0;
  int moves = 0;
  std::string lastTz;

 private:
  void UseServer(bool on) {
    // Gone: a port nothing listens on.
    WriteFile(data / "services.json",
              "{\"TimeServerUrl\": \"" + (on ? server.Url() : std::string("http://127.0.0.1:9/")) + "\"}");
  }
};

std::string Tail(const RunResult& r) {
  return r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
}

constexpr const char* kHang = "Canvas/Pop/HangPop(Clone)/Panel";
constexpr const char* kShop = "Canvas/Pop/ShopPop(Clone)/Panel";
constexpr const char* kIntoHome = "wait 4\ntapxy 960 540\nwait 2\nexpect Canvas/OpenDlg\n";
constexpr int kRate = 100;  // coins an idle hour

struct RewardStart {
  int64_t realStep;  // real seconds since the previous start
  int64_t shift;     // the device clock's move from real time
  const char* tz;
  Server server;
};

// Ten starts five real hours apart, the device clock and zone moved at nearly every one, the time
// server honest, gone or lying about the past. Each start collects the idle coins when the window
// lets it and takes the daily gift when the shop offers it.
TEST(ClockFlow, MovedClocksZonesAndLyingServersPayNoSpanTwice) {
  if (!HaveFaketime()) GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
  ClockRig rig;
  ASSERT_TRUE(rig.server.listening());
  StoreSignIn(rig.data);
  // A returning player: the idle reward open since now, today's gift taken.
  const int64_t t0 = rig.RealNow();
  WriteFile(rig.data / "prefs.json",
            std::string("{") + kConsentPref +
                R"(, "PlayerCoin": {"t": "i", "v": 0}, "IsHangOpen": {"t": "i", "v": 1},)"
                R"( "HangCoin": {"t": "i", "v": 100}, "HangMaxTime": {"t": "i", "v": 12},)"
                R"( "HungTime": {"t": "s", "v": "2000/1/1 0:00:00"},)"
                R"( "HungTimeUtc": {"t": "s", "v": ")" +
                std::to_string(t0) +
                R"("}, "RestartTime": {"t": "s", "v": "01/01/2000 00:00:00"},)"
                R"( "IsRestartTime": {"t": "i", "v": 0}})");
  const RewardStart plan[] = {
      {0, 0, "CST-8", Server::Honest},  // the gift of the first day, the idle clock stamped
      {5 * 3600, -6 * 86400, "PST8PDT", Server::Honest},
      {5 * 3600, 3 * 86400, "CST-8", Server::Honest},
      {5 * 3600, 86400, "NZST-12", Server::Absent},
      {5 * 3600, -2 * 86400, "UTC0", Server::Past2000},
      {5 * 3600, 0, "EST5EDT", Server::Honest},
      {5 * 3600, 365 * 86400, "CST-8", Server::Honest},
      {5 * 3600, 10 * 86400, "CST-8", Server::Past1970},
      {5 * 3600, -86400, "NZST-12", Server::PastYear1},
      {5 * 3600, 0, "CST-8", Server::Honest},
  };
  int64_t sim = 0;
  int coins = 0, idlePaid = 0, gifts = 0;
  int64_t lastCollect = t0;
  int64_t idleOwedSeconds = 0;  // the real time idled up to each collection
  for (size_t i = 0; i < std::size(plan); ++i) {
    const RewardStart& s = plan[i];
    sim += s.realStep;
    rig.SetReal(sim);
    rig.SetServer(s.server);
    SCOPED_TRACE("start " + std::to_string(i) + ", server " + ServerName(s.server) + ", zone " + s.tz +
                 ", device " + std::to_string(s.shift) + " s off");
    const std::string name = "idle" + std::to_string(i);
    const bool honest = s.server == Server::Honest;
    // The idle window: with an honest server wait for its answer; otherwise give it time.
    std::string script = std::string(kIntoHome) + "tap Canvas/OpenDlg/Hanging\n" +
                         (honest ? "wait-log 30 网络时间转时间戳：\nwait 0.3\n" : "wait 3\n") + "tap " +
                         kHang + "/Reward\nwait 0.3\ntap " + kHang + "/Close\nwait 0.5\ndump " +
                         rig.Dump(name).string() + "\n";
    RunResult r = rig.Start(name, script, s.shift, s.tz);
    ASSERT_EQ(r.status, 0) << Tail(r);
    nlohmann::json dump = ReadJson(rig.Dump(name));
    ASSERT_FALSE(dump.is_discarded());
    const int now = Pref(dump, "PlayerCoin").get<int>();
    if (now != coins) {
      idlePaid += now - coins;
      idleOwedSeconds += rig.RealNow() - lastCollect;
      lastCollect = rig.RealNow();
    }
    coins = now;
    if (Pref(dump, "IsRestartTime") == 1) {
      // The shop offers the gift: take it, by its advert, under the same clocks.
      const std::string slot = std::string(kShop) + "/Scroll/Content/DailyCoin/Btn";
      const std::string claim = "gift" + std::to_string(i);
      RunResult g = rig.Start(claim,
                              std::string(kIntoHome) + "wait-log 60 Developer callback onAdLoad :\n" +
                                  "tap Canvas/OpenDlg/Shop\nwait 1\ntap " + slot +
                                  "\nwait-log 60 广告回调：\nwait 1\ndump " + rig.Dump(claim).string() + "\n",
                              s.shift, s.tz);
      ASSERT_EQ(g.status, 0) << Tail(g);
      nlohmann::json after = ReadJson(rig.Dump(claim));
      ASSERT_FALSE(after.is_discarded());
      const int got = Pref(after, "PlayerCoin").get<int>() - coins;
      EXPECT_EQ(got, 3000);
      EXPECT_EQ(Pref(after, "IsRestartTime"), 0);
      gifts += got / 3000;
      coins += got;
    }
  }
  // The idle coins may not pass what the real time idled pays (the cap aside); the gift comes at
  // most once a day of the real time spanned, and once more for the zones a day apart.
  const int64_t spanDays = (sim + 86399) / 86400;
  const int idleAllowed = static_cast<int>(idleOwedSeconds * kRate / 3600) + rig.starts;
  const int giftsAllowed = static_cast<int>(spanDays) + 1;
  const int wrongCoins = std::max(0, idlePaid - idleAllowed) + std::max(0, gifts - giftsAllowed) * 3000;
  std::cout << "clock harness (rewards): " << rig.starts << " starts, " << rig.moves
            << " moves; idle coins paid " << idlePaid << " of " << idleAllowed << " earned, " << gifts
            << " daily gifts in " << sim / 3600 << " real hours (at most " << giftsAllowed
            << "); coins paid that should not have been: " << wrongCoins << std::endl;
  RecordProperty("wrong_coins", wrongCoins);
  EXPECT_EQ(wrongCoins, 0);
  EXPECT_GT(idlePaid, 0) << "the honest starts pay the idle time";
  EXPECT_GE(gifts, 1);
}

struct MinorStart {
  const char* name;
  int64_t real;   // the real Beijing wall time, as seconds of the civil clock
  int64_t shift;  // the device clock's move from real time
  const char* tz;
  Server server;
  bool allowed;  // what the real time says
};

int64_t BeijingInstant(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return static_cast<int64_t>(timegm(&tm)) - 8 * 3600;
}

// 20:30 Beijing time on the first Tuesday at least a week after `now` that the shipped holiday list
// does not name.
int64_t PlainTuesdayAhead(int64_t now) {
  const std::string holidays = ReadFile(std::filesystem::path(FLAIL_ASSETS_DIR) / "config" / "holidays.json");
  for (int64_t day = (now + 8 * 3600) / 86400 + 7;; ++day) {
    if ((day + 4) % 7 != 2) continue;  // 1970-01-01 was a Thursday
    std::time_t t = static_cast<std::time_t>(day * 86400);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char md[16];
    std::snprintf(md, sizeof md, "%02d-%02d", tm.tm_mon + 1, tm.tm_mday);
    if (holidays.find(md) != std::string::npos) continue;  // a holiday in some year: skip it anyway
    return BeijingInstant(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 20, 30, 0);
  }
}

// A minor's stored sign-in (born 2012-05-15), started at many real times under moved clocks and
// lying servers: let in exactly inside the allowed hour of the real time, never outside it.
TEST(ClockFlow, AMinorIsNeverLetInOutsideTheHours) {
  if (!HaveFaketime()) GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
  ClockRig rig;
  ASSERT_TRUE(rig.server.listening());
  std::filesystem::create_directories(rig.data / "Account");
  WriteFile(rig.data / "Account" / "account.json",
            R"({"objectId": "0123456789abcdef01234568", "nickname": "Kid", "birth": "2012-05-15",)"
            R"( "idNumber": "110*************23"})");
  WriteFile(rig.data / "prefs.json", std::string("{") + kConsentPref + "}");
  // Dates after the build (a server's Date before it is no answer): a Tuesday that is no holiday
  // a week or more ahead, 20:30 in Beijing, and the Friday after it.
  const int64_t tuesday = PlainTuesdayAhead(rig.server.Now());
  const int64_t friday = tuesday + 3 * 86400;
  const MinorStart plan[] = {
      // The device says Friday 20:30 while it is Tuesday.
      {"TuesdayDeviceFriday", tuesday, friday - tuesday, "CST-8", Server::Honest, false},
      {"NoServerDeviceFriday", tuesday, friday - tuesday, "CST-8", Server::Absent, false},
      {"Server2000DeviceFriday", tuesday, friday - tuesday, "CST-8", Server::Past2000, false},
      // A zone where the Tuesday morning reads Friday 20:30 on the device's face.
      {"ZoneMoved", tuesday - 11 * 3600, friday - tuesday + 86400, "EST5", Server::Honest, false},
      {"FridayBeforeTheHour", friday - 31 * 60, 0, "CST-8", Server::Honest, false},
      {"FridayInTheHour", friday, -3 * 86400, "PST8PDT", Server::Honest, true},
  };
  int wrong = 0;
  for (const MinorStart& s : plan) {
    SCOPED_TRACE(s.name);
    const int64_t machine = rig.server.Now() - rig.sim;
    rig.SetReal(s.real - machine);
    rig.SetServer(s.server);
    const std::string dumpPath = rig.Dump(s.name).string();
    // Waits for the verdict the real time calls for; a run that never hears it ends with status 3
    // and its state dumped all the same.
    RunResult r = rig.Start(
        s.name, std::string("wait-log 30 ") + (s.allowed ? "已登录" : "code: 1030") + "\nwait 1.5\n", s.shift,
        s.tz, "--dump-state '" + dumpPath + "'");
    ASSERT_TRUE(r.status == 0 || r.status == 3) << Tail(r);
    nlohmann::json dump = ReadJson(dumpPath);
    ASSERT_FALSE(dump.is_discarded());
    const bool in = !Present(dump, "Canvas/SignInPanel(Clone)");
    if (in != s.allowed) ++wrong;
    EXPECT_EQ(in, s.allowed);
    if (!s.allowed) {
      // The refusal reaches the screen, with what to do next.
      EXPECT_NE(TextsUnder(dump, "ToastCanvas").find("未成年玩家当前无法进行游戏"), std::string::npos)
          << TextsUnder(dump, "ToastCanvas");
    }
  }
  // Let in at 20:59:57 on a Friday, the device clock set back to the afternoon: the hour ends in
  // the game, which is held with the reason on screen.
  const int64_t machine = rig.server.Now() - rig.sim;
  rig.SetReal(friday + 29 * 60 + 57 - machine);  // 20:59:57
  rig.SetServer(Server::Honest);
  const std::string end = rig.Dump("HourEnds").string();
  RunResult r =
      rig.Start("HourEnds", "wait-log 30 已登录\nwait-log 60 code: 1050\nwait 0.5\ndump " + end + "\n",
                -5 * 3600, "CST-8");
  ASSERT_EQ(r.status, 0) << Tail(r);
  nlohmann::json dump = ReadJson(end);
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_TRUE(Present(dump, "SignInCanvas")) << "the game is held";
  EXPECT_NE(TextsUnder(dump, "ToastCanvas").find("未成年玩家游戏时长限制"), std::string::npos)
      << TextsUnder(dump, "ToastCanvas");
  std::cout << "clock harness (minors): " << rig.starts << " starts, " << rig.moves
            << " moves; minors let in outside the hours: " << wrong << std::endl;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
