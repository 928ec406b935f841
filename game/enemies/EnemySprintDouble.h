// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// Winds up for 1.5 s, sprints `disTrigger` units, pauses 0.5 s, and sprints again at the player as
// it stands then.
class EnemySprintDouble : public EnemyHaveReady {
 public:
  engine::Vector2 targetPos;
  float sprintSpeed = 12;
  engine::Prefab enemyMove;

  static constexpr float kWindUp = 1.5f;
  static constexpr float kPause = 0.5f;

  void Attack() override;

 private:
  engine::Ref<engine::GameObject> _effect1, _effect2;
  engine::Vector2 _dir1, _dir2;
  engine::Routine Sprints();
  engine::Ref<engine::GameObject> Trail(engine::Vector2 dir);
  void EndEffects();
};

}  // namespace game
