// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// The sprinting boss: points a growing warning arrow at the player, then sprints 10 units the way
// the arrow showed, with a long collider, until it arrives or leaves the arena.
class BossSprint : public EnemyHaveReady {
 public:
  engine::Vector2 targetPos;
  float sprintSpeed = 14;
  engine::Prefab enemyMove;
  engine::Ref<engine::GameObject> warningObj;  // inside the boss, hidden when idle
  engine::Ref<engine::GameObject> warningImg;  // the arrow under warningObj

  static constexpr float kArrowLength = 3.5f;
  static constexpr float kArrowGrowth = 4;
  static constexpr float kArrowDrift = 2;
  static constexpr float kDistance = 10;

  void Start() override;
  void BeatBack() override {}
  void Attack() override;

 private:
  engine::Vector2 _dir, _dirReady;
  engine::Routine Sprint();
};

}  // namespace game
