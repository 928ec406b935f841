// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/battle/ModeRun.h"
#include "game/battle/RunStats.h"
#include "game/player/Angles.h"

namespace game {

// Gives enemies their movement, damage and removal. Start loads the effects and finds the player
// and the arena; FixedUpdate then refreshes the positions and Dir, which the knock-back and the
// attacks of other kinds read. Contact damage runs from OnTriggerEnter2D through Injured and
// TakeDamage to HealthCheck, which picks Dead or BeatBack, and kinds may override both. Destroying
// the object ends in OnDestroy, which lowers the monster count.
void EnemyManager::Start() {
  _deadBloodEffect = engine::Resources::Load<engine::GameObject>("Prefabs/Effect/EnemyDeadEffect");
  _playerAttackEffect = engine::Resources::Load<engine::GameObject>("Prefabs/Effect/PlayerAttackEffect");
  fireAttackClip = engine::Resources::Load<engine::AudioClip>("Music/Fire");
  Player = engine::GameObject::Find("Player");
  EnemyArea = engine::GameObject::Find("Field/EnemyArea");
  _backTime = 0;
  // Scaled before currentSpeed copies it, and kept in speed itself, so an attack that later
  // restores currentSpeed from speed keeps the day's rate.
  speed *= ModeRun::CurrentEnemySpeedRate();  // the daily challenge's fast day
  currentSpeed = speed;
  _rb = GetComponent<engine::Rigidbody2D>();
}

// The object's own renderer, else the first in its active children, depth first (as
// GetComponentInChildren finds it, without looking through the object's own components again).
engine::SpriteRenderer* EnemyManager::Renderer() const {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) return r;
  if (!gameObject().activeInHierarchy()) return nullptr;
  for (engine::Transform* child : transform().children())
    if (auto* r = child->gameObject().GetComponentInChildren<engine::SpriteRenderer>()) return r;
  return nullptr;
}

void EnemyManager::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* r = Renderer()) r->sprite = sprite;
}

void EnemyManager::FaceAlong(engine::Vector2 dir) {
  if (engine::SpriteRenderer* r = Renderer()) r->flipX = dir.x > 0;
}

bool EnemyManager::StepToward(engine::Vector2 target, float speed) {
  engine::Vector2 next =
      engine::Vector2::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime);
  transform().SetPosition(next);
  return engine::Vector2::Distance(next, target) < 0.2f;
}

void EnemyManager::SetBox(engine::Vector2 size, engine::Vector2 offset) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) {
    box->size = size;
    box->offset = offset;
  }
}

void MirrorEffect(engine::GameObject* effect, bool mirrored) {
  if (!effect) return;
  for (auto* r : effect->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->flipX = mirrored;
}

void SetDrawSize(engine::SpriteRenderer& r, engine::Vector2 size) {
  if (r.drawMode != engine::SpriteRenderer::DrawMode::Simple) {
    r.size = size;
    return;
  }
  if (!r.sprite) return;
  engine::Vector2 native = r.sprite->worldSize();
  // The test avoids a division by zero. A sprite of 2 by 1 units asked to be 6 by 2 gets the scale
  // (3, 2).
  if (native.x > 0 && native.y > 0) r.transform().localScale = {size.x / native.x, size.y / native.y};
}

void EnemyManager::FixedUpdate() {
  float dt = engine::Time::fixedDeltaTime;
  Position = transform().position();
  // When the player is gone, the last known position stays and the enemy keeps heading there.
  if (engine::GameObject* p = Player.get()) PlayerPosition = p->transform.position();
  Dir = PlayerPosition - Position;
  if (engine::SpriteRenderer* r = Renderer()) r->flipX = Dir.x > 0;
  Dir = Dir.Normalized();
  // From the transform, not the body: a knock-back between steps moved the transform.
  engine::Vector2 target = Position + Dir * (currentSpeed * dt);
  if (engine::Rigidbody2D* rb = _rb.get())
    rb->MovePosition(target);
  else
    transform().SetPosition(target);
  // Time since the last fire or bullet hit. It starts at 0, so a new enemy ignores both until more
  // than 0.8 s have been counted.
  _injuredCd += dt;
}

engine::Bounds EnemyManager::ArenaBounds() const {
  if (engine::GameObject* area = EnemyArea.get()) {
    if (auto* box = area->GetComponent<engine::BoxCollider2D>()) return box->bounds();
  }
  // Without an arena nothing bounds the push (a setup error in a battle; handy in a bare scene).
  return engine::Bounds{{0, 0}, {1e9f, 1e9f}};
}

void EnemyManager::TakeDamage(float damage) {
  if (!enemyModel) return;
  const float before = enemyModel->Health;
  enemyModel->Health -= damage;
  // The battle's figures: what the hit took of the health left, and the kill it made.
  if (before >= 0.1f) {
    // A hit of 2 on 0.5 health records 0.5 damage and one kill. Hits on an enemy already below 0.1
    // skip this block, so its death is not counted twice.
    RunStats::Damage(std::min(damage, before));
    if (enemyModel->Health < 0.1f) RunStats::Kill();
  }
  // Listeners get the full damage, not the capped figure recorded above.
  BossHpEvent.Invoke(damage);
  HealthCheck();
}

void EnemyManager::HealthCheck() {
  if (enemyModel && enemyModel->Health < 0.1f)
    Dead();
  else
    BeatBack();
}

void EnemyManager::BeatBack() {
  StartCoroutine(IeBeatBack());
}

engine::Routine EnemyManager::IeBeatBack() {
  const engine::Bounds bounds = ArenaBounds();
  for (;;) {
    if (_backTime >= kBackTime) {
      // Zeroed on the way out so that the next push does not end at once.
      _backTime = 0;
      co_return;
    }
    float dt = engine::Time::deltaTime;
    _backTime += dt;
    // Dir points at the player, so the minus sign pushes away from them; a 0.02 s frame gives a
    // step of 0.16 units.
    engine::Vector2 step = Dir * (-dt * kBackSpeed);
    // A step that would leave the arena is dropped, not shortened, while the push time still runs.
    if (bounds.Contains(transform().position() + step)) transform().Translate(step);
    co_await engine::NextFrame();
  }
}

void EnemyManager::Dead() {
  if (isBoss) BattleServices::Rumble(1.f, 450);
  if (_deadBloodEffect) {
    // The effect goes under the enemy's parent, so it outlives the enemy destroyed below.
    engine::GameObject& fx = engine::Instantiate(_deadBloodEffect, transform().parent());
    fx.transform.SetPosition(transform().position());
  }
  engine::Destroy(gameObject());
}

void EnemyManager::Injured(engine::Collider2D& other, float damage) {
  engine::Vector2 otherPos = other.transform().position();
  TakeDamage(damage);
  BattleServices::PlayEffect(fireAttackClip);
  // The angle between the line from the hitter to the enemy and the enemy's right side. For an
  // unturned enemy, a hit from its left gives 0 and one from its right 180.
  float angle = UnsignedAngle(transform().position() - otherPos, transform().right());
  if (_playerAttackEffect) {
    engine::GameObject& fx = engine::Instantiate(_playerAttackEffect, transform().parent());
    fx.transform.localRotation += angle;
    fx.transform.SetPosition(otherPos);
  }
}

void EnemyManager::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Fire") && _injuredCd > kInjuredCd) {
    Injured(other, 1);
    // Fire and bullets share this timer, so a fire hit also holds off bullets, including in the
    // test just below.
    _injuredCd = 0;
  }
  if (other.CompareTag("PlayerBullet") && _injuredCd > kInjuredCd) {
    engine::Debug::Log("碰到子弹了，扣血");
    TakeDamage(1);
    Injured(other, 1);
    _injuredCd = 0;
    engine::Destroy(other.gameObject());
  }
  // Bomb hits neither wait for the timer nor reset it, so they count even right after another hit.
  if (other.CompareTag("HitBomb")) {
    engine::Debug::Log("碰到hitBomb，扣血");
    Injured(other, 2);
  }
}

void EnemyManager::OnDestroy() {
  // Start does not raise the count, so an enemy the spawner did not count must add itself, as
  // BossStrongGun does.
  BattleServices::ChangeMonsterNum(-1);
}

}  // namespace game
