// SPDX-License-Identifier: MIT
#include "game/foundation/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace game {

void DontDestroy::Awake() {
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game
