// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}

namespace game {

// A bullet that hurts the first enemy it touches by 1 (with the player's hit effect and sound) and
// ends there, or at the arena's outer limit.
class ReboundBullet : public engine::Component {
 public:
  engine::Prefab effect;                          // "Prefabs/Effect/PlayerAttackEffect"
  std::shared_ptr<engine::AudioClip> bulletClip;  // "Music/BulletHit"

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool _spent = false;  // two enemies touched in one step are not both hit
};

}  // namespace game
