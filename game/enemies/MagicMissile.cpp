// SPDX-License-Identifier: MIT
#include "game/enemies/MagicMissile.h"

#include "engine/time/Time.h"

namespace game {

// Moves by speed times the fixed time step, independent of frame rate.
void MagicMissile::FixedUpdate() {
  Step(_dir * (speed * engine::Time::fixedDeltaTime));
}

}  // namespace game
