// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// The bomb boss: marks nine spots, eight at random and one under itself, with warning circles that
// explode 1.5 s later; it holds its pose meanwhile and chases between attacks.
class BossBomb : public EnemyHaveReady {
 public:
  engine::Prefab warningCircle;  // carries BossBombSkill

  static constexpr int kRandomSpots = 8;
  static constexpr float kHold = 1.5f;

  BossBomb();
  void Start() override;
  void BeatBack() override {}
  void Attack() override;

 private:
  engine::Routine Bombs();
  void PlaceWarnings();
};

}  // namespace game
