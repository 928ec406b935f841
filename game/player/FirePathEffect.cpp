// SPDX-License-Identifier: MIT
#include "game/player/FirePathEffect.h"

#include "engine/core/GameObject.h"
#include "engine/time/Timers.h"

namespace game {

// Removes its object 3 s after starting, through a timer owned by the component itself.
void FirePathEffect::Start() {
  engine::Timers::After(*this, 3, [this] { Destroy(); });
}

void FirePathEffect::Destroy() {
  engine::Destroy(gameObject());
}

}  // namespace game
