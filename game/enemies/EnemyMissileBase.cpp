// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyMissileBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/MissileManager.h"

namespace game {

namespace {
void CountMissile(int delta) {
  if (auto* m = engine::FirstActive<MissileManager>()) m->ChangeMissileNum(delta);
}
}  // namespace

void EnemyMissileBase::Init() {
  _player = engine::GameObject::Find("Player");
  Rb = GetComponent<engine::Rigidbody2D>();
  if (!_counted) CountMissile(1);
  _counted = true;
  MissileRotation();
}

void EnemyMissileBase::MissileRotation() {
  engine::Vector2 to;
  if (engine::GameObject* p = _player.get()) to = p->transform.position() - transform().position();
  transform().localRotation += std::atan2(to.y, to.x) * engine::Mathf::Rad2Deg;
  _dir = to.Magnitude() > 1e-5f ? to.Normalized() : engine::Vector2{};
}

void EnemyMissileBase::Damage() {
  engine::Destroy(gameObject());
}

void EnemyMissileBase::Rebound() {
  Uncount();
  _dir = -_dir;
  gameObject().tag = "PlayerBullet";
  if (reboundSprite)
    if (auto* r = GetComponentInChildren<engine::SpriteRenderer>()) r->sprite = reboundSprite;
}

void EnemyMissileBase::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("BulletLimit")) engine::Destroy(gameObject());
}

void EnemyMissileBase::OnDestroy() {
  Uncount();
}

// Each missile leaves the count once, and only if it entered it: lane bullets are never counted,
// and a turned-back missile has already left it. The count stays the number of enemy missiles in
// flight, never below zero.
void EnemyMissileBase::Uncount() {
  if (!_counted) return;
  _counted = false;
  CountMissile(-1);
}

void EnemyMissileBase::Step(engine::Vector2 delta) {
  engine::Vector2 next = transform().position() + delta;
  if (engine::Rigidbody2D* rb = Rb.get())
    rb->MovePosition(next);
  else
    transform().SetPosition(next);
}

}  // namespace game
