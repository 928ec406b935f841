#include "game/player/ActorController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace game {

void ActorController::Start() { _rb = GetComponent<engine::Rigidbody2D>(); }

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
}

}  // namespace game
