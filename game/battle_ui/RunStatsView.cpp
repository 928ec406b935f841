// SPDX-License-Identifier: MIT
#include "game/battle_ui/RunStatsView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/battle/RunStats.h"

namespace game {

// Stops the battle's figures and writes them into whichever labels are set, with Clock and Tenths
// formatting the time and the damage.
void RunStatsView::Start() {
  RunStats* stats = engine::FirstActive<RunStats>();
  if (!stats) return;  // a window shown outside a battle keeps its template's dashes
  stats->Finish();
  Show(*stats);
}

void RunStatsView::Show(const RunStats& s) {
  auto put = [](engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->text = value;
  };
  put(kills, std::to_string(s.kills));
  put(time, Clock(s.seconds));
  put(damage, Tenths(s.damage));
  put(cards, std::to_string(s.cards));
  put(heartsLost, std::to_string(s.heartsLost));
  put(bestStreak, std::to_string(s.bestStreak));
}

std::string RunStatsView::Clock(float seconds) {
  // Part seconds are cut, not rounded, and a negative time shows as 0:00; 125.9 becomes 125, then
  // "2:05".
  const long total = static_cast<long>(std::floor(std::max(0.f, seconds)));
  return fmt::format("{}:{:02}", total / 60, total % 60);
}

std::string RunStatsView::Tenths(float value) {
  // Halves round up: 12.25 becomes 122.5, then 123, then 12.3. Negative values show as 0.0.
  return fmt::format("{:.1f}", std::floor(std::max(0.f, value) * 10 + 0.5f) / 10);
}

}  // namespace game
