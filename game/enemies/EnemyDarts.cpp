// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyDarts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "game/enemies/EnemyMissileBase.h"

namespace game {

// Builds a volley on the base's cool-down: Attack shows the wind-up pose and starts Throws, which
// waits, throws the darts and gives control back through ExitAttack.
void EnemyDarts::Start() {
  EnemyHaveReady::Start();
  _magicMissile = engine::Resources::Load<engine::GameObject>("Prefabs/Missile/MagicMissile");
}

void EnemyDarts::Attack() {
  AttackStart();
  engine::Debug::Log("进来了");
  StartCoroutine(Throws());
}

engine::Routine EnemyDarts::Throws() {
  co_await engine::WaitForSeconds(kWindUp);
  ShowSprite(attackSprite);
  for (int i = 0; i < kDarts; ++i) {
    Throw();
    co_await engine::WaitForSeconds(kBetween);
  }
  // Without this isAttack would stay set and no further attack could begin. The volley lasts about
  // 1.6 s, and the cool-down starts here.
  ExitAttack();
}

void EnemyDarts::Throw() {
  if (!_magicMissile) return;
  engine::GameObject& m = engine::Instantiate(_magicMissile, transform().position(), transform().parent());
  // Init aims at the player's position at this moment, so a moving player is tracked from dart to
  // dart.
  if (auto* missile = m.GetComponent<EnemyMissileBase>()) missile->Init();
}

}  // namespace game
