// SPDX-License-Identifier: MIT
// The same seed and the same script give the same game: two headless runs of the bot through the
// tutorial's fights end in identical state dumps, save for the wall-clock readings the game stores.
#include <regex>
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

// Preferences such as the idle timer's start hold the real date and time of the run.
void MaskClockReadings(nlohmann::json& j) {
  static const std::regex kClock(R"(\d{1,4}/\d{1,2}/\d{1,4} \d{1,2}:\d{2}:\d{2})");
  if (j.is_string()) {
    j = std::regex_replace(j.get<std::string>(), kClock, "<clock>");
  } else if (j.is_structured()) {
    for (auto& e : j) MaskClockReadings(e);
  }
}

// One run in a folder of its own, from a fresh install.
nlohmann::json SeededRun() {
  TempDir t;
  WriteFile(t.path / "s.txt", IntoTutorialBattle() + "wait 20\n");
  std::string data = (t.path / "data").string();
  std::string script = (t.path / "s.txt").string();
  std::string dump = (t.path / "end.json").string();
  auto r = RunGame(t.path, "--headless --autoplay --seed 11 --data-dir '" + data + "' --script '" + script +
                               "' --dump-state '" + dump + "'");
  EXPECT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
  nlohmann::json j = ReadJson(dump);
  MaskClockReadings(j);
  return j;
}

TEST(DeterminismFlow, SameSeedAndScriptGiveIdenticalDumps) {
  nlohmann::json first = SeededRun();
  nlohmann::json second = SeededRun();
  ASSERT_FALSE(first.is_discarded());
  ASSERT_FALSE(second.is_discarded());
  // The run got somewhere: the battle scene with the bot's character in it.
  EXPECT_EQ(first["scene"]["buildIndex"], 2);
  ASSERT_NE(FindObject(first, "Player"), nullptr);
  if (first != second) {
    auto patch = nlohmann::json::diff(first, second);
    ADD_FAILURE() << "the two runs differ: " << patch.dump().substr(0, 4000);
  }
}

}  // namespace
