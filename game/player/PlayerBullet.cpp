// SPDX-License-Identifier: MIT
#include "game/player/PlayerBullet.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace game {

// Aims once in Start and then flies straight: LocaleEnemy picks a target, MoveDirection gives the
// unit vector to it, and FixedUpdate moves along that vector until a "BulletLimit" trigger
// destroys the bullet. Without a target it flies right and keeps its rotation.
void PlayerBullet::Start() {
  engine::GameObject* target = LocaleEnemy();
  _rb = GetComponent<engine::Rigidbody2D>();
  if (!target) {
    engine::Debug::Log("没找到");
    _dir = {1, 0};
    return;
  }
  _dir = MoveDirection(target);
  engine::Debug::Log(fmt::format("({}, {})", _dir.x, _dir.y));
  engine::Vector2 me = transform().position(), to = target->transform.position();
  // Degrees counter-clockwise from the x axis: an enemy straight above gives 90.
  _angle = std::atan2(to.y - me.y, to.x - me.x) * engine::Mathf::Rad2Deg;
  engine::Debug::Log(fmt::format("{}", _angle));
  transform().localRotation += _angle;
}

// Takes the first match the query returns, without comparing distances; a collider needs both the
// layer and the tag.
engine::GameObject* PlayerBullet::LocaleEnemy() {
  int mask = engine::LayerMask::GetMask({"Enemy"});
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircle(transform().position(), kSearchRadius, mask, kSearchMax))
    if (c->CompareTag("Enemy")) return &c->gameObject();
  return nullptr;
}

engine::Vector2 PlayerBullet::MoveDirection(engine::GameObject* target) {
  engine::Vector2 me = transform().position();
  engine::Debug::Log(fmt::format("子弹位置({}, {})", me.x, me.y));
  if (!target) return {1, 0};
  engine::Vector2 d = target->transform.position() - me;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Avoids dividing by a near-zero distance. Otherwise an offset of (3, 4) becomes (0.6, 0.8).
  if (len <= 1e-5f) return {0, 0};
  return {d.x / len, d.y / len};
}

void PlayerBullet::FixedUpdate() {
  engine::Vector2 step = _dir * (static_cast<float>(_speed) * engine::Time::deltaTime);
  // A body is moved through physics; the transform is used only when there is none.
  if (engine::Rigidbody2D* rb = _rb.get())
    rb->MovePosition(rb->position() + step);
  else
    transform().Translate(step);
}

void PlayerBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("BulletLimit")) engine::Destroy(gameObject());
}

}  // namespace game
