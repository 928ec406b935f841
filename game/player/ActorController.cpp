// SPDX-License-Identifier: MIT
#include "game/player/ActorController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

// Moves the object along moveDir each frame, after pulling it back to the arena bounds, then sets
// its walk animation and facing. Move only stores the direction, which stays in force until the
// next call or until a bound zeroes one of its axes.
void ActorController::Start() {
  _rb = GetComponent<engine::Rigidbody2D>();
}

void ActorController::Update() {
  engine::Vector2 p = transform().position();
  bool clamped = false;
  if (p.x < -kMaxX) {
    moveDir.x = 0;
    p.x = -kMaxX;
    clamped = true;
  } else if (p.x > kMaxX) {
    moveDir.x = 0;
    p.x = kMaxX;
    clamped = true;
  }
  if (p.y < -kMaxY) {
    moveDir.y = 0;
    p.y = -kMaxY;
    clamped = true;
  } else if (p.y > kMaxY) {
    moveDir.y = 0;
    p.y = kMaxY;
    clamped = true;
  }
  if (clamped) transform().SetPosition(p);
  transform().Translate(moveDir * (moveSpeed * engine::Time::deltaTime));
  ShowWalk();
}

// The look of walking: the walk clip while moving, facing the way it goes (the art faces right).
void ActorController::ShowWalk() {
  bool walking = moveDir.SqrMagnitude() > 1e-6f;
  if (auto* anim = GetComponent<engine::Animator>()) anim->SetBool("Walk", walking);
  if (auto* r = GetComponent<engine::SpriteRenderer>()) {
    // Between -0.1 and 0.1 the last facing stays, so standing still or walking straight up does
    // not turn the character.
    if (moveDir.x < -0.1f) r->flipX = true;
    if (moveDir.x > 0.1f) r->flipX = false;
  }
}

}  // namespace game
