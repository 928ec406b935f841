// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyMissileBase.h"

namespace game {

// A boss lane bullet: flies left along its own axis and is not stopped by hitting the player. It
// is created without Init.
class BossMissile : public EnemyMissileBase {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Damage() override {}
};

}  // namespace game
