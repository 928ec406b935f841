// SPDX-License-Identifier: MIT
#include "game/enemies/EnemySprint.h"

#include "engine/core/GameObject.h"

namespace game {

// Performs a straight dash: after the wind-up, Sprint fixes the direction and target, widens the
// collider, advances through SprintStep once a frame, then restores the enemy and removes the
// trail.
void EnemySprint::Attack() {
  AttackStart();
  StartCoroutine(Sprint());
}

engine::Routine EnemySprint::Sprint() {
  co_await engine::WaitForSeconds(kWindUp);
  ShowSprite(attackSprite);
  engine::Ref<engine::GameObject> effect;
  if (enemyMove) effect = &engine::Instantiate(enemyMove, &transform());
  _dir = Dir;
  MirrorEffect(effect.get(), _dir.x > 0);
  SetBox({2.5f, 1});
  // Dir is read after the wind-up, so the dash follows the player's latest direction; from (0, 0)
  // with Dir (0, 1) the target is (0, 10).
  targetPos = Position + Dir * kDistance;
  const engine::Bounds bounds = ArenaBounds();
  while (SprintStep(bounds, targetPos, sprintSpeed, _dir)) co_await engine::NextFrame();
  // Needed when the enemy leaves the arena, where SprintStep stops without ending the attack.
  ExitAttack();
  if (effect) engine::Destroy(*effect);
  SetBox({1, 1});
}

}  // namespace game
