// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyMissileBase.h"

namespace game {

// Flies straight along its aim, through the point where the player stood and beyond.
class MagicMissile : public EnemyMissileBase {
 public:
  void FixedUpdate() override;
};

}  // namespace game
