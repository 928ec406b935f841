// SPDX-License-Identifier: MIT
#include "game/battle_ui/GameStartPop.h"

#include "engine/core/GameObject.h"

namespace game {

// Schedules its own removal once, at the start, so destroyTime has to be set before then.
void GameStartPop::Start() {
  engine::Destroy(gameObject(), destroyTime);
}

}  // namespace game
