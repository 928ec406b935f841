// SPDX-License-Identifier: MIT
#include "game/screens/WaitingDots.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"

namespace game {

// Cycles the label through zero to three dots by accumulated unscaled time.
void WaitingDots::Update() {
  _t += engine::Time::unscaledDeltaTime;
  // With step 0.35, 0.8 s gives 2.29, so two dots; 1.5 s has wrapped to none.
  int n = static_cast<int>(std::fmod(_t / step, 4.f));
  if (text) text->text = std::string(static_cast<size_t>(n), '.');
}

}  // namespace game
