// SPDX-License-Identifier: MIT
#include "game/player/PowerManager.h"

#include "engine/ui/Slider.h"
#include "game/battle/BattleServices.h"

namespace game {

// Fills the gauge at start, then adds 0.002 on each physics step while IsMove() is false, so a
// gauge at 0 needs about 500 such steps.
void PowerManager::Start() {
  if (engine::Slider* s = powerSlider.get()) {
    s->maxValue = 1;
    s->SetValue(1);
  }
}

void PowerManager::FixedUpdate() {
  engine::Slider* s = powerSlider.get();
  if (!s || BattleServices::IsMove()) return;
  if (s->value() < s->maxValue) s->SetValue(s->value() + 0.002f);
}

}  // namespace game
