// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyHaveReady.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"

namespace game {

// Puts a timed attack on top of the chase. FixedUpdate starts Attack once the player is near and
// the cool-down has passed; AttackStart halts the enemy, and ExitAttack undoes that and restarts
// the cool-down. While isAttack is set no new attack begins, so an attack has to reach ExitAttack.
void EnemyHaveReady::Start() {
  EnemyManager::Start();
  if (engine::SpriteRenderer* r = Renderer()) _defaultSprite = r->sprite;
  _sprintTime = 0;
}

void EnemyHaveReady::FixedUpdate() {
  // Runs first so that the distance below is checked with this step's positions.
  EnemyManager::FixedUpdate();
  _sprintTime += engine::Time::fixedDeltaTime;
  if (engine::Vector2::Distance(Position, PlayerPosition) < disTrigger && !isAttack &&
      _sprintTime > attackCdTime) {
    engine::Debug::Log(fmt::format("{}", attackCdTime));
    isAttack = true;
    Attack();
  }
}

void EnemyHaveReady::AttackStart() {
  // The chase step becomes zero, but Dir and the positions are still refreshed for the attack to
  // read.
  currentSpeed = 0;
  if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetEnabled(false);
  if (engine::SpriteRenderer* r = Renderer()) r->sprite = attackStartSprite;
  BattleServices::PlayEffect(attackStartClip);
}

void EnemyHaveReady::ExitAttack() {
  if (engine::SpriteRenderer* r = Renderer()) r->sprite = _defaultSprite;
  if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetEnabled(true);
  isAttack = false;
  _sprintTime = 0;
  currentSpeed = speed;
}

bool EnemyHaveReady::SprintStep(const engine::Bounds& bounds, engine::Vector2 target, float speed,
                                engine::Vector2 dir) {
  if (!isAttack || !bounds.Contains(transform().position())) return false;
  FaceAlong(dir);
  // The arriving frame still returns true; the next call finds isAttack cleared and returns false.
  if (StepToward(target, speed)) ExitAttack();
  return true;
}

}  // namespace game
