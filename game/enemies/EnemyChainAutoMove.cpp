// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyChainAutoMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Carries an object round a centre fixed in Start by turning its offset from that centre a little
// further in each Update.
void EnemyChainAutoMove::Start() {
  targetTrans = transform().position() - offsetPos;
}

void EnemyChainAutoMove::Update() {
  // At speed 100 this is 400 degrees per second, so a 0.02 s frame turns it by 8 degrees.
  float deg = engine::Time::deltaTime * static_cast<float>(speed) * 4;
  float a = deg * engine::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  engine::Vector2 d = transform().position() - targetTrans;
  // A plain 2D rotation keeps the radius: the offset (1, 0) turned by 90 degrees becomes (0, 1).
  transform().SetPosition(targetTrans + engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c});
  transform().SetRotation(transform().rotation() + deg);
}

}  // namespace game
