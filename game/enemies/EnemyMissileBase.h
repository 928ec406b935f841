// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Rigidbody2D;
struct Sprite;
}  // namespace engine

namespace game {

// An enemy projectile. Creators of aimed missiles and bombs call Init right after placing them: it
// finds the player, counts the missile as in flight and aims it. The player's contact handler calls
// Damage after a hit; the chain ball calls Damage or, with the rebound card, Rebound. Every missile
// joins the registry.
class EnemyMissileBase : public engine::Component {
 public:
  EnemyMissileBase() { engine::Registry<EnemyMissileBase>::Add(this); }
  ~EnemyMissileBase() override { engine::Registry<EnemyMissileBase>::Remove(this); }
  float speed = 5;                                // units per second
  engine::Ref<engine::Rigidbody2D> Rb;            // set by Init
  std::shared_ptr<engine::Sprite> reboundSprite;  // the look of a missile the ball turned back

  void Init();
  void MissileRotation();
  virtual void Damage();
  void Rebound();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  engine::Vector2 dir() const { return _dir; }

 protected:
  engine::Ref<engine::GameObject> _player;
  engine::Vector2 _dir;
  bool _counted = false;  // raised the in-flight count and has not yet lowered it
  // One straight step of `delta` through the body, or the transform when there is none.
  void Step(engine::Vector2 delta);
  void Uncount();
};

}  // namespace game
