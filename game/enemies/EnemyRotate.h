// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "game/enemies/EnemyManager.h"

namespace game {

// Curls up for 1.5 s when the player comes within 6, then rolls toward a point 8 units past where
// it stood, in the direction the player was. The chase goes on all the while.
class EnemyRotate : public EnemyManager {
 public:
  std::shared_ptr<engine::Sprite> attackStartSprite;
  std::shared_ptr<engine::AudioClip> attackStartClip;
  static const int IsAttack;  // the animator's bool parameter "Attack"

  static constexpr float kTrigger = 6;
  static constexpr float kWindUp = 1.5f;
  static constexpr float kRoll = 8;
  static constexpr float kRollSpeed = 2;

  void Start() override;
  void Update() override;

  bool isAttack() const { return _isAttack; }
  engine::Vector2 targetPos() const { return _targetPos; }

 private:
  engine::Ref<engine::GameObject> _player;
  engine::Vector2 _playerPos;
  bool _isAttack = false;
  std::shared_ptr<engine::Sprite> _defaultSprite;
  float _attackCdTime = 2;
  engine::Vector2 _defaultPos;
  engine::Vector2 _direction;
  engine::Vector2 _targetPos;
  float _time = 0;

  engine::Routine Roll();
  void RollStep();
};

}  // namespace game
