// SPDX-License-Identifier: MIT
// The tutorial's first fight on the real executable, played by a thumb that does nothing but circle
// the joystick: the character runs round and round, the ball orbits it on the taut chain, and the
// slow training dummy walks into the ball's round and falls, without costing a heart. A new
// player's first minute needs no more than that.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& prefs = dump["prefs"];
  auto it = prefs.find(key);
  if (it == prefs.end()) return nullptr;
  return it->is_object() ? (*it)["v"] : *it;
}

// Script lines of a thumb put down on the left of the screen and circled round that spot: one turn
// in `period` seconds of game time, `turns` times, either way round, with a state dump after each
// turn. No other input.
std::string CirclingThumb(float period, int turns, bool clockwise, const std::filesystem::path& dumps) {
  constexpr int kSteps = 24;
  constexpr float kCx = 300, kCy = 300, kR = 90;
  const int hold = std::max(0, static_cast<int>(std::lround(period * 60 / kSteps)) - 1);
  std::string s = "down 2 300 300\n";
  char line[64];
  for (int k = 0; k < turns * kSteps; ++k) {
    float a = (clockwise ? -1.f : 1.f) * 6.2831853f * static_cast<float>(k) / kSteps;
    std::snprintf(line, sizeof line, "move 2 %.0f %.0f\n", kCx + kR * std::cos(a), kCy + kR * std::sin(a));
    s += line;
    if (hold > 0) s += "frames " + std::to_string(hold) + "\n";
    if (k % kSteps == kSteps - 1)
      s += "dump " + (dumps / ("turn" + std::to_string(k / kSteps) + ".json")).string() + "\n";
  }
  return s;
}

struct CircleCase {
  const char* what;
  float period;  // seconds a turn
  bool clockwise;
};

class CirclingFlow : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CirclingFlow, AThumbThatOnlyCirclesWinsTheTutorialsFirstFight) {
  const CircleCase c = GetParam();
  TempDir t;
  std::string data = (t.path / "data").string();
  std::filesystem::create_directories(t.path / "data");
  WriteFile(t.path / "data" / "prefs.json", std::string("{") + kConsentPref + "}");
  StoreSignIn(t.path / "data");
  std::string start = (t.path / "start.json").string();
  // Twenty seconds of circling: the dummy comes in 2 s after the fight starts and walks slowly into
  // the ball's round, and the second level begins 0.5 s after it falls.
  const int turns = static_cast<int>(std::ceil(20 / c.period));
  WriteFile(t.path / "s.txt", IntoTutorialBattle(false) + "wait 0.5\ndump " + start + "\n" +
                                  CirclingThumb(c.period, turns, c.clockwise, t.path));
  auto r = RunGame(
      t.path, "--headless --seed 3 --data-dir '" + data + "' --script '" + (t.path / "s.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);

  auto before = ReadJson(start);
  ASSERT_FALSE(before.is_discarded());
  EXPECT_EQ(Pref(before, "GameLvId"), 101) << c.what;
  // The first turn after which the battle is on its second level: the first fight is won, and the
  // character still stands then (no defeat window, no revive offer).
  int won = -1;
  for (int i = 0; i < turns && won < 0; ++i) {
    auto dump = ReadJson(t.path / ("turn" + std::to_string(i) + ".json"));
    ASSERT_FALSE(dump.is_discarded()) << c.what << " turn " << i;
    if (Pref(dump, "GameLvId") != 102) continue;
    won = i;
    EXPECT_EQ(FindObject(dump, "Canvas/Pop/EndPop(Clone)"), nullptr) << c.what;
    EXPECT_EQ(FindObject(dump, "Canvas/Pop/ItemUsePop(Clone)"), nullptr) << c.what;
    int hearts = 0;
    for (const auto& o : dump["objects"])
      if (o.value("path", "") == "Canvas/Hud/Hud(Clone)/HpContent/HpSlot(Clone)" && o.value("active", true))
        ++hearts;
    EXPECT_EQ(hearts, 2) << c.what << ": the first fight cost a heart";
  }
  EXPECT_GE(won, 0) << c.what << ": the first fight still on after " << turns << " turns";
}

INSTANTIATE_TEST_SUITE_P(Thumbs, CirclingFlow,
                         ::testing::Values(CircleCase{"a quick turn", 1.5f, false},
                                           CircleCase{"a quick turn the other way", 1.5f, true},
                                           CircleCase{"a slow turn", 2.4f, false},
                                           CircleCase{"a slow turn the other way", 2.4f, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
