// SPDX-License-Identifier: MIT
#include "game/battle_ui/BeginStartPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimeScale.h"

namespace game {

using engine::Time;

void BeginStartPop::Start() {
  Show();
}

void BeginStartPop::Show() {
  if (text) text->text = std::to_string(_countdownTime);
}

// Real time: the battle stays frozen at time scale 0 until the count is over.
void BeginStartPop::Update() {
  if (_countdownTime <= 0) return;  // already resumed; the window goes at the end of the frame
  _time += Time::unscaledDeltaTime;
  if (_time >= 1) {
    _countdownTime -= 1;
    Show();
    _time = 0;
  }
  if (_countdownTime == 0) {
    TimeScale::GiveBack();
    engine::Destroy(gameObject());
  }
}

}  // namespace game
