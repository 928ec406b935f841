// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// Winds up for 1 s, then throws three aimed darts 0.2 s apart.
class EnemyDarts : public EnemyHaveReady {
 public:
  static constexpr float kWindUp = 1;
  static constexpr float kBetween = 0.2f;
  static constexpr int kDarts = 3;

  void Start() override;
  void Attack() override;

 private:
  engine::Prefab _magicMissile;
  engine::Routine Throws();
  void Throw();
};

}  // namespace game
