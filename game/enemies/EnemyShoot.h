// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveCreate.h"

namespace game {

// Walks at 2 and fires the missile its template holds every 2 s, whatever its template says.
class EnemyShoot : public EnemyHaveCreate {
 public:
  static constexpr float kSpeed = 2;
  static constexpr float kCd = 2;
  void Start() override;
};

}  // namespace game
