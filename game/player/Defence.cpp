// SPDX-License-Identifier: MIT
#include "game/player/Defence.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

// Destroys the object of a collider tagged "MagicMissle" on entry and ignores other tags.
void Defence::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("MagicMissle")) engine::Destroy(other.gameObject());
}

}  // namespace game
