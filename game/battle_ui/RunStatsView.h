// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class RunStats;

// The figures block of a result window: when the window starts, the battle's figures stop
// (RunStats::Finish) and their values are written into the labels the template hands over.
class RunStatsView : public engine::Component {
 public:
  engine::Ref<engine::Text> kills, time, damage, cards, heartsLost, bestStreak;

  void Start() override;
  void Show(const RunStats& stats);

  // "1:05" for 65.4 s; hours run on in minutes ("75:00").
  static std::string Clock(float seconds);
  // "12.3" for 12.25: tenths, as the figures are shown.
  static std::string Tenths(float value);
};

}  // namespace game
