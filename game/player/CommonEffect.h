// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

// An animated effect that hurts the player on contact (enemy bomb explosions). Its animation calls
// "Damage" by name at its end.
class CommonEffect : public engine::Component {
 public:
  CommonEffect() { engine::Registry<CommonEffect>::Add(this); }
  ~CommonEffect() override { engine::Registry<CommonEffect>::Remove(this); }
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Damage();

 private:
  engine::Ref<engine::Animator> _anim;
};

}  // namespace game
