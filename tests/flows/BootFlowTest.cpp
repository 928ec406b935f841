// SPDX-License-Identifier: MIT
// A fresh install played from the first screen to the first battle, through the real executable.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/flows/FlowTestSupport.h"

namespace {

TEST(BootFlow, FreshInstallLoadsTapsHomeAndStartsTheTutorialBattle) {
  flows::TempDir t;
  const auto script = t.path / "script.txt";
  const auto dump = t.path / "dump.json";
  const auto homeDump = t.path / "home.json";
  flows::WriteFile(script,
                   "wait 0.4\n"
                   "tap Canvas/Loading/Bg\n"  // too early: the bar is still running
                   "wait 0.2\n"
                   "expect Canvas/Loading/Bg\n" +
                       flows::SignIn() +
                       "expect Canvas/Loading/Footer/StartText\n"
                       "tap Canvas/Loading/Bg\n"
                       "wait 1.5\n"
                       "expect Canvas/OpenDlg\n"
                       "expect-text Canvas/OpenDlg/Levels/LvSlot(Clone)/Title/Text 教学\n"
                       "dump " +
                       homeDump.string() +
                       "\n"
                       "tap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\n"
                       "wait 1.5\n");
  auto r = flows::RunGame(t.path, "--headless --data-dir '" + (t.path / "data").string() + "' --script '" +
                                      script.string() + "' --dump-state '" + dump.string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  // The boot's chatter goes to the log file; the console shows warnings and errors only.
  std::ifstream logFile(t.path / "data" / "log.txt");
  std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("出啦了"), std::string::npos);
  EXPECT_NE(log.find("0aaaa"), std::string::npos);
  EXPECT_EQ(r.output.find("出啦了"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[I] "), std::string::npos) << r.output;

  auto home = flows::ReadJson(homeDump);
  ASSERT_FALSE(home.is_discarded());
  EXPECT_EQ(home["scene"]["buildIndex"], 1);
  EXPECT_EQ(home["scene"]["name"], "OpenScene");
  const auto* coins = flows::FindObject(home, "Canvas/OpenDlg/CoinBar/Text");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ((*coins)["text"], "0");
  // The dump shows where things are drawn: the three slots stand side by side, left to right.
  std::vector<double> slotX;
  for (const auto& o : home["objects"])
    if (o.value("path", "") == "Canvas/OpenDlg/Levels/LvSlot(Clone)") slotX.push_back(o["position"][0]);
  ASSERT_EQ(slotX.size(), 3u);
  EXPECT_LT(slotX[0] + 100, slotX[1]);
  EXPECT_LT(slotX[1] + 100, slotX[2]);

  auto d = flows::ReadJson(dump);
  ASSERT_FALSE(d.is_discarded()) << flows::ReadFile(dump);
  EXPECT_EQ(d["scene"]["buildIndex"], 2);
  EXPECT_NE(flows::FindObject(d, "Canvas/Hud"), nullptr);
  EXPECT_NE(flows::FindObject(d, "Canvas/Pop"), nullptr);
  EXPECT_EQ(flows::FindObject(d, "Canvas/OpenDlg"), nullptr);

  // The boot's defaults, saved.
  const auto& prefs = d["prefs"];
  EXPECT_EQ(prefs.dump().find("PlayerHp") != std::string::npos, true) << prefs.dump();
  EXPECT_NE(prefs.dump().find("RestartTime"), std::string::npos);
  EXPECT_NE(prefs.dump().find("HangMaxTime"), std::string::npos);

  // Six save files: the two starting skins, and the run's card record written empty on leaving home.
  const auto& saves = d["saves"];
  ASSERT_EQ(saves.size(), 6u) << saves.dump();
  ASSERT_TRUE(saves["SkinData.json"].is_object()) << saves.dump();
  EXPECT_EQ(saves["SkinData.json"].size(), 2u);
  EXPECT_TRUE(saves["CardSave.json"].is_object()) << saves.dump();
  for (const char* f : {"CardSave.json", "EquipChipData.json", "EquipData.json", "ItemData.json",
                        "SevenDaysData.json", "SkinData.json"})
    EXPECT_TRUE(std::filesystem::exists(t.path / "data" / "JsonData" / f)) << f;
}

TEST(BootFlow, TheGameStartsInTheLoadingScene) {
  flows::TempDir t;
  const auto dump = t.path / "dump.json";
  flows::WriteFile(t.path / "script.txt", "frames 2\n");
  auto r =
      flows::RunGame(t.path, "--headless --data-dir '" + (t.path / "data").string() + "' --script '" +
                                 (t.path / "script.txt").string() + "' --dump-state '" + dump.string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  auto d = flows::ReadJson(dump);
  EXPECT_EQ(d["scene"]["buildIndex"], 0);
  EXPECT_EQ(d["scene"]["name"], "loading");
  EXPECT_NE(flows::FindObject(d, "Canvas/Loading/Bg"), nullptr);
}

}  // namespace

namespace {

// An install played by the bot through a whole tutorial run to its result window and back home
// says nothing alarming: no warning and no error in the whole log. (Signed in already: the bot
// does not sign in for a player.)
TEST(CleanRun, APlayedRunLogsNoWarningOrError) {
  flows::TempDir t;
  const auto data = t.path / "data";
  std::filesystem::create_directories(data);
  flows::WriteFile(data / "prefs.json", std::string("{") + flows::kConsentPref + "}");
  flows::StoreSignIn(data);
  auto r =
      flows::RunGame(t.path, "--headless --autoplay --seed 5 --frames 9000 --data-dir '" + data.string() +
                                 "' --dump-state '" + (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
  std::ifstream logFile(data / "log.txt");
  std::string line, problems;
  bool result = false, home = false;
  while (std::getline(logFile, line)) {
    // Offline, the account's clock falls back to the device and says so once: that is the network's
    // absence, not a fault of the run.
    if ((line.rfind("[W] ", 0) == 0 || line.rfind("[E] ", 0) == 0) &&
        line.find("network time") == std::string::npos)
      problems += line + "\n";
    if (line.find("自动游戏: 点击 Next") != std::string::npos ||
        line.find("自动游戏: 点击 Home") != std::string::npos)
      result = true;
    if (result && line.find("初始化open场景UI") != std::string::npos) home = true;
  }
  EXPECT_TRUE(result) << "the run never reached a result window";
  EXPECT_TRUE(home) << "the run never went back home";
  EXPECT_EQ(problems, "");
}

}  // namespace
