// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/RoleModel.h"

namespace engine {
class AudioClip;
class VirtualCamera;
class CircleCollider2D;
class SpriteRenderer;
class Animator;
}  // namespace engine

namespace game {

class ChainBall;

// The character on the object "Player": health, contacts with enemies and missiles, the injury
// sequence (sound, blinking, camera zoom with slow motion, three seconds of invulnerability), death
// and revival, the character skin, and the list of chain-ball sets that make the weapon.
class PlayerManager : public engine::Component {
 public:
  engine::Prefab magicMissile;           // "FireBullet" card projectile
  std::shared_ptr<RoleModel> roleModel;  // created at Start
  engine::Prefab injuredEffect;
  std::shared_ptr<engine::AudioClip> injuredClip;
  engine::Prefab defenceObj;
  engine::Prefab newBall;  // one chain-ball set
  engine::Prefab laser;
  bool isAlive = true;
  bool isHitBomb = false;
  engine::Prefab hitBombPre;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void SkinSet();
  void TakeDamage(int damage);
  engine::Routine Injured();
  engine::Routine PlayerInjuredFlash();
  void HealthCheck();
  void OpenCollider();  // a timer of the injury calls it when invulnerability ends
  void Restart();       // revival

  // Chain-ball sets.
  void CreateNewBall();
  void CheckCardState();
  void CheckEquip(engine::GameObject& obj);

  // The card operations that act on the player (CardEffects registers them by card id; the
  // per-ball cards are ChainBall's operations). None is ever undone in a battle.
  void Defence();             // a shield orbits at 0.5 and destroys enemy missiles
  void CreateLaser();         // a laser orbits at 1 and burns enemies
  void PlayerBullet();        // a homing bullet every 2.5 s
  void HitBomb();             // every injury sets off a blast at the player
  void SmallPlayer();         // scale 0.8
  void CoinDouble();          // the battle's coins are doubled
  void BossWeak();            // every boss starts a quarter down
  void EquipBallDamageUp();   // every ball +0.3; no card uses it
  void CreateMagicMissile();  // the bullet timer's action
  // Turn `orbiter` about the player by 100 degrees a second of game time, for as long as both live.
  engine::Routine DefenceMove(engine::Ref<engine::GameObject> defence);
  engine::Routine LaserMove(engine::Ref<engine::GameObject> laserObj);
  static constexpr float kOrbitDegreesPerSecond = 100;
  static constexpr float kBulletInterval = 2.5f;

  // The ball component of every set, in creation order (destroyed sets skipped).
  std::vector<ChainBall*> Balls() const;
  // The same into `out` (cleared first).
  void Balls(std::vector<ChainBall*>& out) const;
  const std::vector<engine::Ref<engine::GameObject>>& chainBallList() const { return _chainBallList; }
  bool isInjured() const { return _isInjured; }
  float injuredTime() const { return _injuredTime; }

 private:
  engine::Ref<engine::VirtualCamera> _camera;
  float _injuredTime = 3;
  float _injuredTiming = 0;
  std::vector<engine::Ref<engine::GameObject>> _chainBallList;
  bool _isInjured = false;

  engine::Routine Orbit(engine::Ref<engine::GameObject> orbiter);
  engine::GameObject* CreateOrbiter(const engine::Prefab& prefab, float radius, const char* what);
  engine::CircleCollider2D* Collider() const;
  engine::SpriteRenderer* Renderer() const;
};

}  // namespace game
