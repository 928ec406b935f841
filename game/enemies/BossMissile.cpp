// SPDX-License-Identifier: MIT
#include "game/enemies/BossMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace game {

// No Init for lane bullets: the bullet takes its own body to fly with.
void BossMissile::Start() {
  Rb = GetComponent<engine::Rigidbody2D>();
}

void BossMissile::FixedUpdate() {
  Step(transform().right() * (-speed * engine::Time::fixedDeltaTime));
}

}  // namespace game
