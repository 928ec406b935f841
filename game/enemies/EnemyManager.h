// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Bounds.h"
#include "game/enemies/EnemyModel.h"
#include "game/foundation/EventFloat.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// The body every enemy shares: chases the player every physics step, takes damage, is knocked back
// when it survives, dies below 0.1 health with a blood effect, and lowers the level's monster count
// when its object goes. Every enemy joins the registry, so what looks at the crowd (the autoplay
// bot) walks the enemies alone rather than every component.
class EnemyManager : public engine::Component {
 public:
  EnemyManager() { engine::Registry<EnemyManager>::Add(this); }
  ~EnemyManager() override { engine::Registry<EnemyManager>::Remove(this); }
  std::shared_ptr<EnemyModel> enemyModel;  // assigned by the creator before Start
  bool isBoss = false;                     // a boss: its death shakes the player's pad
  engine::Ref<engine::GameObject> Player;
  float speed = 3;
  float currentSpeed = 0;
  engine::Vector2 Dir;
  engine::Vector2 PlayerPosition;
  engine::Vector2 Position;
  engine::Ref<engine::GameObject> EnemyArea;
  std::shared_ptr<engine::AudioClip> fireAttackClip;
  EventFloat BossHpEvent;  // every damage amount, on every enemy

  // Knock-back: 8 units per second away from the player for 0.3 s, never out of the arena.
  static constexpr float kBackSpeed = 8;
  static constexpr float kBackTime = 0.3f;
  static constexpr float kInjuredCd = 0.8f;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  void TakeDamage(float damage);
  void HealthCheck();
  virtual void BeatBack();
  virtual void Dead();
  void Injured(engine::Collider2D& other, float damage);
  engine::Routine IeBeatBack();

  // The arena: the world bounds of "Field/EnemyArea"'s box collider.
  engine::Bounds ArenaBounds() const;
  float injuredCd() const { return _injuredCd; }
  float backTime() const { return _backTime; }

 protected:
  engine::Prefab _deadBloodEffect;
  engine::Prefab _playerAttackEffect;
  float _backTime = 0;
  float _injuredCd = 0;
  engine::Ref<engine::Rigidbody2D> _rb;

  engine::SpriteRenderer* Renderer() const;
  void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
  // Mirrors the look when `dir` points right (the look faces the player that way).
  void FaceAlong(engine::Vector2 dir);
  // The attack moves: straight toward `target` by `speed` x frame time, landing on it when closer;
  // true once within 0.2 of it.
  bool StepToward(engine::Vector2 target, float speed);
  // The enemy's box collider (the sprinters resize theirs), if it has one.
  void SetBox(engine::Vector2 size, engine::Vector2 offset = {});
};

// Shows `effect`'s sprites mirrored or not (a sprint trail that points the way of the sprint).
void MirrorEffect(engine::GameObject* effect, bool mirrored);
// What the warnings call the draw size: sliced sprites take it as their size, simple ones (which
// can turn with their object) are scaled to it.
void SetDrawSize(engine::SpriteRenderer& r, engine::Vector2 size);

}  // namespace game
