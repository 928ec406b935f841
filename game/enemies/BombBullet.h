// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyMissileBase.h"

namespace game {

// A bomb that lies where it was dropped and explodes after its fuse; the explosion does the harm.
class BombBullet : public EnemyMissileBase {
 public:
  engine::Prefab bombEffect;
  static constexpr float kFuse = 3;

  void Start() override;

 private:
  engine::Routine Fuse();
};

}  // namespace game
