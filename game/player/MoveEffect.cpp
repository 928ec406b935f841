// SPDX-License-Identifier: MIT
#include "game/player/MoveEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace game {

// Registers Damage by name in Awake, so a caller can trigger it by that name to remove the
// effect's object.
void MoveEffect::Awake() {
  RegisterMethod("Damage", [this] { Damage(); });
}

void MoveEffect::Start() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void MoveEffect::Damage() {
  engine::Destroy(gameObject());
}

}  // namespace game
