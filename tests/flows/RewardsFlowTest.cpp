// SPDX-License-Identifier: MIT
// The reward windows on the real executable against a local time server: a player with 3000 coins
// loses the tutorial battle (the idle reward opens), comes back five hours later by the network's
// clock, collects the idle coins, takes the first sign-in gift and buys a skin in the shop.
#include <string>

#include "tests/flows/FlowTestSupport.h"
#include "tests/game/services/TimeServerTestSupport.h"

using namespace flows;

namespace {

// Numbers and strings sit in the dump as {"t": type, "v": value}, so the inner value is returned;
// an entry that is not an object comes back as it is. The key must be in the dump, since
// operator[] on a const json does not add missing ones.
nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& p = dump["prefs"][key];
  return p.is_object() ? p["v"] : p;
}

std::string Text(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* o = FindObject(dump, path);
  return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<none>";
}

// These paths serve twice: as tap targets in the script and as lookup keys in the dumps.
constexpr const char* kHang = "Canvas/Pop/HangPop(Clone)/Panel";
constexpr const char* kSeven = "Canvas/Pop/SevenDayPop(Clone)/Panel";
constexpr const char* kShop = "Canvas/Pop/ShopPop(Clone)/Panel";

TEST(RewardsFlow, IdleCoinsAfterFiveNetworkHoursTheFirstSignInGiftAndASkinBought) {
  testnet::LocalTimeServer server;
  ASSERT_TRUE(server.listening());
  TempDir t;
  std::filesystem::path data = t.path / "data";
  std::filesystem::create_directories(data);
  // Both runs share this data folder, so the second finds the server address, the balance and the
  // sign-in that the first left there.
  WriteFile(data / "services.json", "{\"TimeServerUrl\": \"" + server.Url() + "\"}");
  WriteFile(data / "prefs.json", R"({"PlayerCoin": {"t": "i", "v": 3000}})");
  auto run = [&](const std::string& name, const std::string& script, const std::string& extra = "") {
    WriteFile(t.path / (name + ".txt"), script);
    // The window is 2340 wide, so its middle is x 1170, where the second script taps the loading
    // screen.
    return RunGame(t.path, "--headless --window 2340x1080 --seed 3 --data-dir '" + data.string() +
                               "' --script '" + (t.path / (name + ".txt")).string() + "'" + extra);
  };
  auto tail = [](const RunResult& r) {
    // The size check keeps the unsigned subtraction from wrapping: 200 characters of output start
    // at 0, 5000 start at 2000.
    return r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
  };

  // The defeat: a player walking straight at the enemies (the tutorial does not save that one),
  // then home.
  RunResult lose = run("lose",
                       IntoTutorialBattle() +
                           "wait-for Canvas/Pop/EndPop(Clone) 300\nwait 0.5\n"
                           "tap Canvas/Pop/EndPop(Clone)/Panel/Next\nwait 3\nexpect Canvas/OpenDlg/Hanging\n"
                           "dump " +
                           (t.path / "lost.json").string() + "\n",
                       " --player chase");
  ASSERT_EQ(lose.status, 0) << tail(lose);
  nlohmann::json lost = ReadJson(t.path / "lost.json");
  ASSERT_FALSE(lost.is_discarded());
  EXPECT_EQ(Pref(lost, "IsHangOpen"), 1);
  // What the battle pays is not fixed here, so the later balances are checked relative to this
  // reading.
  const int afterBattle = Pref(lost, "PlayerCoin").get<int>();
  EXPECT_GT(afterBattle, 3000);

  // The shift has to fall between the runs: the first must see the unshifted time for the second
  // to find five hours gone.
  server.SetOffset(5 * 3600);  // five hours later, by the network's clock

  const std::string hang = std::string(kHang), seven = kSeven, shop = kShop;
  // Each wait-log step holds the script until the time reply is logged, so the window is not read
  // or tapped too early. Every stage dumps to its own file because the next tap changes the state.
  RunResult back = run("back",
                       "wait 4\ntapxy 1170 540\nwait 2\nexpect Canvas/OpenDlg\n"
                       "tap Canvas/OpenDlg/Hanging\nwait-log 30 网络时间转时间戳：\nwait 0.2\n"
                       "dump " +
                           (t.path / "idle.json").string() +
                           "\n"
                           "tap " +
                           hang +
                           "/Reward\nwait 0.5\n"
                           "dump " +
                           (t.path / "collected.json").string() +
                           "\n"
                           "tap " +
                           hang +
                           "/Close\nwait 0.5\n"
                           "tap Canvas/OpenDlg/SevenDay\nwait-log 30 网络请求完成，获得时间\nwait 0.2\n"
                           "tap " +
                           seven +
                           "/Day1\nwait 0.5\n"
                           "dump " +
                           (t.path / "signed.json").string() +
                           "\n"
                           "tap " +
                           seven +
                           "/Close\nwait 0.5\n"
                           "tap Canvas/OpenDlg/Shop\nwait 1\n"
                           "tap " +
                           shop +
                           "/Scroll/Content/Skin12/Btn\nwait 0.5\n"
                           "dump " +
                           (t.path / "bought.json").string() + "\n");
  ASSERT_EQ(back.status, 0) << tail(back);

  nlohmann::json idle = ReadJson(t.path / "idle.json");
  ASSERT_FALSE(idle.is_discarded());
  std::string shown = Text(idle, hang + "/HungTimeText");
  // rfind from position 0 is a prefix test. Ending at "05:0" accepts 05:00 to 05:09, which leaves
  // room for the time the runs themselves take.
  EXPECT_EQ(shown.rfind("当前挂机时间：05:0", 0), 0u) << shown;
  std::string coinsShown = Text(idle, hang + "/HungCoinText");
  // This must stop the test on a mismatch, as the number is cut out right after the prefix, by its
  // length in bytes.
  ASSERT_EQ(coinsShown.rfind("当前获得金币：", 0), 0u) << coinsShown;
  const int idleCoins = std::stoi(coinsShown.substr(std::string("当前获得金币：").size()));
  // The bounds fit 100 coins an hour: 5:00 gives 500 and 5:09 gives 515, the same nine minutes the
  // clock text allows.
  EXPECT_GE(idleCoins, 500);
  EXPECT_LE(idleCoins, 515);  // five hours and a few minutes at most

  nlohmann::json collected = ReadJson(t.path / "collected.json");
  // The payout must equal the amount shown before the tap, and the counter then starts again from
  // 0.
  EXPECT_EQ(Pref(collected, "PlayerCoin"), afterBattle + idleCoins);
  EXPECT_EQ(Text(collected, hang + "/HungCoinText"), "当前获得金币：0");

  nlohmann::json signedIn = ReadJson(t.path / "signed.json");
  EXPECT_EQ(Pref(signedIn, "IsOpenSevenDays"), 1);
  EXPECT_NE(signedIn.dump().find("\"Resurrection\""), std::string::npos);
  // The save files are read after the game has exited, so they show the end of the second run, not
  // the moment of the dump.
  EXPECT_NE(ReadFile(data / "JsonData/ItemData.json").find("\"Num\":3"), std::string::npos);
  EXPECT_NE(ReadFile(data / "JsonData/SevenDaysData.json").find("\"0\""), std::string::npos);

  nlohmann::json bought = ReadJson(t.path / "bought.json");
  // With 3040 after the battle and 502 idle coins, 542 remain; the sign-in gift adds no coins to
  // the sum.
  EXPECT_EQ(Pref(bought, "PlayerCoin"), afterBattle + idleCoins - 3000);
  EXPECT_NE(ReadFile(data / "JsonData/SkinData.json").find("\"12\""), std::string::npos);
  // Shows that the game really asked this server for the time.
  EXPECT_GE(server.requests(), 2);
}

}  // namespace
