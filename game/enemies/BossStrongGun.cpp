// SPDX-License-Identifier: MIT
#include "game/enemies/BossStrongGun.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/enemies/BossStrong.h"
#include "game/enemies/EnemyMissileBase.h"

namespace game {

// Runs one gun of the boss from its own health record to the blasts that remove it. Awake builds
// the record, so the gun has health before Start runs the shared set-up and begins the firing
// timer. Health below 0.1 leads through the base's damage check to Dead, which hands over to the
// Destruction routine. When the object goes, OnDestroy lowers the monster count that Start raised
// and tells the boss.
void BossStrongGun::Awake() {
  enemyModel = std::make_shared<EnemyModel>();
  float rate = GameStateManager::HasInstance() ? GameStateManager::Instance().diffRate : 1.f;
  // At a rate of 1.5 the gun starts with 30 health; without a game state manager it starts with
  // 20.
  enemyModel->Health = rate * kHealth;
}

void BossStrongGun::Start() {
  EnemyManager::Start();
  // The spawner counted the boss, not its guns.
  BattleServices::ChangeMonsterNum(1);
  engine::Timers::Every(*this, cd, [this] { CreateMissile(); });
}

void BossStrongGun::CreateMissile() {
  if (!magicMissile) return;
  // Two levels up, so the missile is a child of neither the gun nor the gun's parent and does not
  // move with them.
  engine::Transform* bossParent = transform().parent() ? transform().parent()->parent() : nullptr;
  engine::Vector2 p = transform().position();
  engine::GameObject& m = engine::Instantiate(magicMissile, p + kMuzzle, bossParent);
  m.transform.localScale = {2, 2};
  engine::Vector2 at = m.transform.position();
  engine::Debug::Log(fmt::format("{},{}", at.x, at.y));
  if (auto* missile = m.GetComponent<EnemyMissileBase>()) missile->Init();
}

void BossStrongGun::Dead() {
  // Damage during the blasts calls Dead again; the flag keeps a second Destruction from starting.
  if (_dying) return;
  _dying = true;
  StartCoroutine(Destruction());
}

engine::Routine BossStrongGun::Destruction() {
  if (engine::SpriteRenderer* r = Renderer()) r->SetEnabled(false);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  for (int i = 0; i < kBlasts; ++i) {
    if (_deadBloodEffect) {
      engine::Vector2 off{static_cast<float>(engine::Random::Range(-3, 3)),
                          static_cast<float>(engine::Random::Range(-3, 3))};
      engine::Instantiate(_deadBloodEffect, transform().position() + off, transform().parent());
    }
    // Five waits of 0.4 s put the removal about 2 s after death begins.
    co_await engine::WaitForSeconds(kBlastEvery);
  }
  engine::Destroy(gameObject());
}

void BossStrongGun::OnDestroy() {
  EnemyManager::OnDestroy();
  if (auto* boss = engine::FindObjectOfType<BossStrong>()) boss->GunDestroyed();
}

}  // namespace game
