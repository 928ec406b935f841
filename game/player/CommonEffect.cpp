// SPDX-License-Identifier: MIT
#include "game/player/CommonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/player/PlayerManager.h"

namespace game {

void CommonEffect::Awake() {
  RegisterMethod("Damage", [this] { Damage(); });
}

void CommonEffect::Start() {
  _anim = GetComponent<engine::Animator>();
}

// No guard of its own: an invulnerable player has its collider off, so there is no contact.
void CommonEffect::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("Player")) return;
  if (auto* player = other.gameObject().GetComponentInParent<PlayerManager>()) player->TakeDamage(1);
}

void CommonEffect::Damage() {
  engine::Destroy(gameObject());
}

}  // namespace game
