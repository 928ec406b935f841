// SPDX-License-Identifier: MIT
#include "game/player/CommonEffectRealTime.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace game {

// Switches the object's Animator to unscaled time at start and registers "Damage" by name as the
// call that destroys the whole object.
void CommonEffectRealTime::Awake() {
  RegisterMethod("Damage", [this] { Damage(); });
}

void CommonEffectRealTime::Start() {
  _anim = GetComponent<engine::Animator>();
  if (engine::Animator* a = _anim.get()) a->updateMode = engine::Animator::UpdateMode::UnscaledTime;
}

void CommonEffectRealTime::Damage() {
  engine::Destroy(gameObject());
}

}  // namespace game
