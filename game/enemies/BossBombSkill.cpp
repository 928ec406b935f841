// SPDX-License-Identifier: MIT
#include "game/enemies/BossBombSkill.h"

#include "engine/time/Time.h"

namespace game {

// Scales the circle up from nothing over kGrow seconds, then creates the explosion at double scale
// and destroys the circle.
void BossBombSkill::Start() {
  StartCoroutine(Grow());
}

engine::Routine BossBombSkill::Grow() {
  float scale = 0;
  while (scale < 1) {
    // The last step may carry the scale slightly past 1; it is not clamped.
    scale += engine::Time::deltaTime / kGrow;
    transform().localScale = {scale, scale};
    co_await engine::NextFrame();
  }
  Explode();
}

void BossBombSkill::Explode() {
  if (bombEffect) {
    // Goes under the circle's parent, because a child would be destroyed along with the circle.
    engine::GameObject& fx = engine::Instantiate(bombEffect, transform().position(), transform().parent());
    fx.transform.localScale = {2, 2};
  }
  engine::Destroy(gameObject());
}

}  // namespace game
