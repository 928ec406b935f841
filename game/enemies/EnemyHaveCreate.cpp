// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyHaveCreate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Timers.h"
#include "game/enemies/EnemyMissileBase.h"

namespace game {

// Adds a repeating timer to the shared enemy start-up, and its tick creates a missile, places it
// on the enemy and launches it.
void EnemyHaveCreate::Start() {
  EnemyManager::Start();
  engine::Timers::Every(*this, cd, [this] { CreateMagicMissile(); });
}

void EnemyHaveCreate::CreateMagicMissile() {
  if (!magicMissile) return;
  engine::GameObject& m = engine::Instantiate(magicMissile, transform().parent());
  m.transform.SetPosition(transform().position());
  // Init aims from the missile's own position, so it has to follow the placing above.
  if (auto* missile = m.GetComponent<EnemyMissileBase>()) missile->Init();
}

}  // namespace game
