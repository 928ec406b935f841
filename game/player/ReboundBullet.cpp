// SPDX-License-Identifier: MIT
#include "game/player/ReboundBullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BattleServices.h"
#include "game/enemies/EnemyManager.h"

namespace game {

// Loads the hit effect and sound once, then lets the first matching trigger contact end the
// bullet: an enemy contact deals damage and plays both, a limit contact only destroys it.
void ReboundBullet::Start() {
  effect = engine::Resources::Load<engine::GameObject>("Prefabs/Effect/PlayerAttackEffect");
  bulletClip = engine::Resources::Load<engine::AudioClip>("Music/BulletHit");
}

void ReboundBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_spent) return;
  if (other.CompareTag("Enemy")) {
    _spent = true;
    // The collider may sit on a child object, so the manager is searched for up the parents; a
    // tagged object without one still uses up the bullet.
    if (auto* enemy = other.gameObject().GetComponentInParent<EnemyManager>()) enemy->TakeDamage(1);
    BattleServices::PlayEffect(bulletClip);
    if (effect) engine::Instantiate(effect, transform().position(), other.transform().parent());
    engine::Destroy(gameObject());
  } else if (other.CompareTag("BulletLimit")) {
    _spent = true;
    engine::Destroy(gameObject());
  }
}

}  // namespace game
