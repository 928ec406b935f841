// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

// An enemy that creates a missile from its template every `cd` seconds of game time.
class EnemyHaveCreate : public EnemyManager {
 public:
  engine::Prefab magicMissile;
  float cd = 3;

  void Start() override;
  void CreateMagicMissile();
};

}  // namespace game
