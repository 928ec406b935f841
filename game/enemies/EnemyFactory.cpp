// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyFactory.h"

#include "engine/core/GameObject.h"
#include "engine/time/Timers.h"
#include "game/battle/MonsterCreateManager.h"

namespace game {

// Runs a repeating timer whose tick asks the spawner found at start-up for a soldier at the
// factory's current position, and does nothing when there is no spawner.
void EnemyFactory::Start() {
  EnemyManager::Start();
  _manager = engine::FirstActive<MonsterCreateManager>();
  engine::Timers::Every(*this, cd, [this] { CreateSoldier(); });
}

void EnemyFactory::CreateSoldier() {
  if (MonsterCreateManager* m = _manager.get())
    m->CreateEnemyInsById("EnemyFactorySoldier", transform().position());
}

}  // namespace game
