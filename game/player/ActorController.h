// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Walks the character at a constant speed along moveDir and keeps it inside x ±10, y ±7.
class ActorController : public engine::Component {
 public:
  engine::Vector2 moveDir;  // zero when standing
  float moveSpeed = 5;      // world units per second

  // Arena bounds of the walk; the bound test comes before the move, as one frame of overshoot is fine.
  static constexpr float kMaxX = 10;
  static constexpr float kMaxY = 7;

  void Start() override;
  void Update() override;
  void Move(engine::Vector2 dir) { moveDir = dir; }

 private:
  engine::Ref<engine::Rigidbody2D> _rb;
  void ShowWalk();
};

}  // namespace game
