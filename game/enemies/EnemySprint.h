// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// Winds up for 1.5 s, then sprints 10 units the way the player was, with a wider collider.
class EnemySprint : public EnemyHaveReady {
 public:
  engine::Vector2 targetPos;
  float sprintSpeed = 12;
  engine::Prefab enemyMove;  // the sprint trail, a child while it lasts

  static constexpr float kWindUp = 1.5f;
  static constexpr float kDistance = 10;

  void Attack() override;

 private:
  engine::Vector2 _dir;
  engine::Routine Sprint();
};

}  // namespace game
