// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

// The "FireBullet" card's bullet (tagged "PlayerBullet"): aimed once, when it is fired, at the
// first enemy within 5 units, it flies straight on at 4 units a second (to the right when none
// is near) until the arena's outer limit ends it; an enemy it hits takes the damage and ends it.
class PlayerBullet : public engine::Component {
 public:
  static constexpr float kSearchRadius = 5;
  static constexpr int kSearchMax = 5;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::GameObject* LocaleEnemy();
  engine::Vector2 MoveDirection(engine::GameObject* target);

  engine::Vector2 dir() const { return _dir; }
  float angle() const { return _angle; }

 private:
  int _speed = 4;
  engine::Vector2 _dir{1, 0};
  float _angle = 0;
  engine::Ref<engine::Rigidbody2D> _rb;
};

}  // namespace game
