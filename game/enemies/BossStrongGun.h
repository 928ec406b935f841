// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

// One of BossStrong's two guns: a separate enemy with its own health (difficulty rate x 20) that
// fires a large aimed missile every `cd` seconds and goes down in a string of blasts.
class BossStrongGun : public EnemyManager {
 public:
  engine::Prefab magicMissile;
  float cd = 2;
  // Where its shots appear, from the gun.
  static constexpr engine::Vector2 kMuzzle{-4, 0};

  static constexpr float kHealth = 20;
  static constexpr int kBlasts = 5;
  static constexpr float kBlastEvery = 0.4f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override {}
  void BeatBack() override {}
  void Dead() override;
  void OnDestroy() override;

  void CreateMissile();

 private:
  bool _dying = false;
  engine::Routine Destruction();
};

}  // namespace game
