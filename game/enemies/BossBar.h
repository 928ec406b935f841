// SPDX-License-Identifier: MIT
#pragma once

namespace game {

class EnemyManager;

// The boss health bar as the bosses see it: a boss shows itself on it when it starts, and the bar
// follows the boss's BossHpEvent from then on. Declared here so the bosses need not know the HUD,
// which implements it.
class BossBar {
 public:
  virtual ~BossBar() = default;
  virtual void BossHpShow(EnemyManager& boss) = 0;
  // The boss with guns: one bar over the boss and both guns.
  virtual void BossStrongHpShow(EnemyManager& boss, EnemyManager& upper, EnemyManager& lower) = 0;
};

}  // namespace game
