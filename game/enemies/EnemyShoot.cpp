// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyShoot.h"

namespace game {

// Both numbers are in force before the base start-up copies the speed and registers the timer.
void EnemyShoot::Start() {
  speed = kSpeed;
  cd = kCd;
  EnemyHaveCreate::Start();
}

}  // namespace game
