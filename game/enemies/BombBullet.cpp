// SPDX-License-Identifier: MIT
#include "game/enemies/BombBullet.h"

#include "engine/core/GameObject.h"

namespace game {

// Waits kFuse seconds from Start, then creates the effect, if one is set, and removes the bomb.
void BombBullet::Start() {
  StartCoroutine(Fuse());
}

engine::Routine BombBullet::Fuse() {
  co_await engine::WaitForSeconds(kFuse);
  // Placed beside the bomb, not under it, so that it outlives the Destroy below.
  if (bombEffect) engine::Instantiate(bombEffect, transform().position(), transform().parent());
  engine::Destroy(gameObject());
}

}  // namespace game
