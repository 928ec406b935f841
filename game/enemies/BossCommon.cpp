// SPDX-License-Identifier: MIT
#include "game/enemies/BossCommon.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "game/battle/GameStateManager.h"
#include "game/enemies/BossBar.h"
#include "game/enemies/EnemyManager.h"

namespace game {
namespace Boss {

// Gives bosses their shared start-up steps: a test for the weak card, a hit for a quarter of the
// health and the link to the health bar.
bool IsWeak() {
  // HasInstance is asked first, so without a manager the answer is false and Instance is not
  // called.
  return GameStateManager::HasInstance() && GameStateManager::Instance().isBossWeak;
}

void TakeQuarter(EnemyManager& e) {
  if (!e.enemyModel) return;
  // Taken from the health at the time of the call: 400 gives a hit of 100.
  float quarter = e.enemyModel->Health * 0.25f;
  engine::Debug::Log(fmt::format("{}", quarter));
  e.TakeDamage(quarter);
}

void ShowBar(EnemyManager& boss) {
  // Set before the bar is looked up, so the boss is marked even in a scene without one.
  boss.isBoss = true;
  if (auto* bar = engine::FindObjectOfType<BossBar>()) bar->BossHpShow(boss);
}

void ShowBar(EnemyManager& boss, EnemyManager& upper, EnemyManager& lower) {
  boss.isBoss = true;
  if (auto* bar = engine::FindObjectOfType<BossBar>()) bar->BossStrongHpShow(boss, upper, lower);
}

}  // namespace Boss
}  // namespace game
