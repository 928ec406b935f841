// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/enemies/EnemyHaveReady.h"

namespace game {

// The boss with two guns: it slides in to x = 8 and stays there, cannot be hurt while a gun lives,
// and fires three horizontal lanes of bullets after a warning that grows across the arena. Its
// template carries no "Enemy" tag: it takes that tag at its first contact once both guns are gone.
class BossStrong : public EnemyHaveReady {
 public:
  engine::Prefab warningObj;  // a lane warning, drawn sliced so it can grow
  engine::Prefab bulletObj;   // a lane bullet ("BossBullet", BossMissile)
  engine::Prefab bossStrongGun;
  int type = 1;                                    // the lane set of the next attack
  std::shared_ptr<engine::AudioClip> warningClip;  // the siren as the lanes are marked

  static constexpr float kStopX = 8;
  static constexpr float kLaneHeight = 2.8f;
  static constexpr float kGrowth = 12;  // warning width per second
  static constexpr float kDrift = 6;    // warnings slide left while they grow
  static constexpr float kFullWidth = 30.5f;
  static constexpr float kLaneX = 12;

  BossStrong();

  void Start() override;
  void BeatBack() override;
  void Attack() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  void CanAttackPlane() { --_gunNum; }
  // A gun is gone.
  void GunDestroyed() { --_gunNum; }
  int gunNum() const { return _gunNum; }
  // Where the lanes of the running attack are marked (empty between attacks).
  const std::vector<engine::Vector2>& lanesShown() const { return _bulletPos; }
  // How far the running attack's warnings have grown (0 between attacks; the bullets fly at kFullWidth).
  float laneWidthShown() const { return _bulletPos.empty() ? 0.f : _laneWidth; }
  // The lane centres of the set `set` (1 or 2).
  static std::vector<float> LaneYs(int set);

 private:
  std::vector<engine::Ref<engine::GameObject>> _warningObjList;
  std::vector<engine::Vector2> _bulletPos;
  int _gunNum = 2;
  float _laneWidth = 0;

  engine::Routine Entry();
  engine::Routine Lanes();
  void CreateWarnings();
  void ClearWarnings();
};

}  // namespace game
