// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "game/enemies/EnemyManager.h"

namespace engine {
class AudioClip;
struct Sprite;
}  // namespace engine

namespace game {

// An enemy that stops, shows a wind-up pose and attacks when the player is near and its cool-down
// has passed. Kinds override Attack to run their attack, which ends with ExitAttack.
class EnemyHaveReady : public EnemyManager {
 public:
  bool isAttack = false;
  std::shared_ptr<engine::Sprite> attackSprite;
  std::shared_ptr<engine::Sprite> attackStartSprite;
  float attackCdTime = 2;
  float disTrigger = 5;
  std::shared_ptr<engine::AudioClip> attackStartClip;  // heard as the wind-up begins

  void Start() override;
  void FixedUpdate() override;

  virtual void Attack() { AttackStart(); }
  void AttackStart();
  void ExitAttack();

  float sprintTime() const { return _sprintTime; }

 protected:
  std::shared_ptr<engine::Sprite> _defaultSprite;
  float _sprintTime = 0;

  // One frame of a sprint: while the attack lasts and the enemy is inside `bounds` (edges
  // included), it faces along `dir` and steps toward `target` at `speed`, and arriving within 0.2
  // ends the attack; true then. False once the sprint is over: the caller exits and tidies up.
  bool SprintStep(const engine::Bounds& bounds, engine::Vector2 target, float speed, engine::Vector2 dir);
};

}  // namespace game
